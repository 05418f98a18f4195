#pragma once

#include "app/QLSettings.h"

#include <QDialog>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

class QAction;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableView;
class QWidget;
class TPuzzleTable;

// The browser's caption while puzzles are chosen for a gift; the destination
// dialog shows it too, with the number packed.
QString GiftCountCaption(qsizetype count);

// The puzzle browser: lists the library and picks puzzles to open, the name to
// save under, or the puzzles of a gift. Between uses its table also serves the
// main window's Next and Previous commands.
class TOpenForm : public TPlacedDialog
{
    Q_OBJECT
public:
    explicit TOpenForm(QWidget *parent = nullptr);
    ~TOpenForm() override;

    // The three uses. Each refills the table from the library first and throws
    // TQuiloraError, without showing the dialog, when the library folder is missing.
    bool SelectForOpen(); // true: OK and table not empty; chosen = current row
    // name: a valid, plain file name. Another library puzzle of that name
    // (any but ownName) is replaced only when the player says so; replaces
    // tells whether one is.
    bool SelectForSave(const QString &suggestedName, QString &name, const QString &ownName = QString(),
                       bool *replaces = nullptr);
    bool SelectForGift(); // true: OK and not empty; names: SelectedNames()

    QStringList SelectedNames() const; // library listing order
    void ClearSelection();
    void FillFromLibrary(); // throws TQuiloraError when the library folder is missing

    // The table's cursor and its markers, as a database cursor keeps them.
    bool IsEmpty() const;
    bool AtBeginning() const { return FAtBeginning; }
    bool AtEnd() const { return FAtEnd; }
    void First();
    void Next();
    void Prior();
    bool Locate(const QString &name); // case-insensitive
    QString CurrentName() const;
    std::int32_t CurrentVersion() const;

    // Not empty and none of < > " [ ] |, and a plain file name of the library.
    static bool ValidateName(const QString &name);
    // "Name;Type;..." built by title clicks, the latest first, at most 64 characters.
    const QString &SortFieldList() const { return FSortFieldList; }
    // As a click on a column's title does: a second click on the title the
    // rows are sorted by reverses their order.
    void SortByTitle(int column);
    // Rows as shown, for tests and the tool.
    int RowCount() const;
    QString NameAt(int row) const;
    int CurrentRow() const;
    bool GiftMode() const { return FGiftMode; }

    // Deletes the named puzzle, asking first when ask is true; true when deleted.
    std::function<bool(const QString &name, bool ask)> DeletePuzzle;
    QAction *DeleteAction = nullptr;

    QTableView *RxDBGrid = nullptr;
    QLabel *DBImage = nullptr;
    QLabel *Label1 = nullptr;
    QLineEdit *FileNameEdit = nullptr;
    QLabel *DBMemoLabel = nullptr;
    QPlainTextEdit *DBMemo = nullptr;
    QPushButton *DeleteBitBtn = nullptr;
    QPushButton *OKBitBtn = nullptr;
    QPushButton *CancelBitBtn = nullptr;

    void setVisible(bool visible) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    enum class TMode { Open, Save, Gift };
    void SetMode(TMode mode);
    void RetranslateUi();
    void ShowModeTexts();
    void FitWidth();
    void FitRows();
    int Execute();
    void SetCurrentRow(int row);
    void CurrentRowChanged();
    void PuzzleRxMDAfterScroll();
    void ShowCurrentPuzzle();
    void FileNameEditChange(const QString &text);
    void UpdateGiftCaption();
    void UpdateActions();
    void DeleteActionExecute(Qt::KeyboardModifiers modifiers);
    int Scaled(int pixels) const;
    void FitColumns();

    TPuzzleTable *PuzzleRxMD = nullptr;
    QWidget *FFocusTarget = nullptr;
    TMode FMode = TMode::Open;
    bool FGiftMode = false;
    bool FAfterScrollAttached = true;
    bool FAtBeginning = true;
    bool FAtEnd = true;
    QString FSortFieldList;
    // The title last clicked, and the order it sorted the rows in.
    int FSortColumn = -1;
    Qt::SortOrder FSortOrder = Qt::AscendingOrder;
};
