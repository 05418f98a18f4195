/*
 * Lets the player browse the puzzle library in a sortable grid and pick a puzzle to open, a name
 * to save under, or several puzzles for a gift. Each Select call sets the mode; Execute then
 * refills the table, puts the cursor on the name in FileNameEdit and runs the dialog. A move of
 * the grid's cursor reaches CurrentRowChanged, which shows picture and description and, while
 * FAfterScrollAttached is true, copies the name into the box. Typing in the box moves the cursor
 * with that flag off, so the typed text is not overwritten.
 */
#include "app/QLOpen.h"

#include "app/Prompts.h"
#include "app/QLOpenTable.h"
#include "app/QLPlayRecord.h"
#include "common/LangChanger.h"
#include "storage/QLLibrary.h"

#include <QAction>
#include <QBoxLayout>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <algorithm>

namespace
{
// Lengths for a 96 dpi screen; the constructor passes them through Scaled.
constexpr int FormWidth = 584;
constexpr int FormHeight = 436;
constexpr int FormMinHeight = 332;
constexpr int ThumbnailWidth = 294;
constexpr int ThumbnailHeight = 188;
// Counts characters of the sort list, not fields.
constexpr int MaxSortFieldList = 64;
constexpr int MaxNameLength = 64;
// Rows the grid shows when the browser opens for the first time.
constexpr int FirstShownRows = 12;
} // namespace

TOpenForm::TOpenForm(QWidget *parent) : TPlacedDialog(parent)
{
    setObjectName(QStringLiteral("OpenForm"));

    PuzzleRxMD = new TPuzzleTable(this);

    RxDBGrid = new QTableView(this);
    RxDBGrid->setObjectName(QStringLiteral("RxDBGrid"));
    // Put in before anything is set on the row header, because verticalHeader() returns this one
    // from here on.
    RxDBGrid->setVerticalHeader(new TRowIndicator(RxDBGrid));
    RxDBGrid->setModel(PuzzleRxMD);
    RxDBGrid->setItemDelegate(new TPuzzleRowDelegate(RxDBGrid));
    RxDBGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    RxDBGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Without selection the grid still has a current row, which is what the open and save modes
    // work with; SetMode allows a real selection for gifts.
    RxDBGrid->setSelectionMode(QAbstractItemView::NoSelection);
    RxDBGrid->setTabKeyNavigation(false);
    RxDBGrid->setWordWrap(false);
    RxDBGrid->setCornerButtonEnabled(false);
    RxDBGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QHeaderView *titles = RxDBGrid->horizontalHeader();
    titles->setDefaultAlignment(Qt::AlignCenter);
    titles->setSectionsClickable(true);
    titles->setHighlightSections(false);
    titles->setSortIndicatorShown(true);
    // Section -1 shows no arrow: the rows stand in listing order until a title is clicked.
    titles->setSortIndicator(-1, Qt::AscendingOrder);
    titles->setStretchLastSection(true);
    QHeaderView *indicator = RxDBGrid->verticalHeader();
    indicator->setSectionResizeMode(QHeaderView::Fixed);
    indicator->setDefaultSectionSize(fontMetrics().height() + Scaled(5));
    indicator->setMinimumWidth(Scaled(22));

    DBImage = new QLabel(this);
    DBImage->setObjectName(QStringLiteral("DBImage"));
    DBImage->setFixedSize(Scaled(ThumbnailWidth), Scaled(ThumbnailHeight));
    DBImage->setAlignment(Qt::AlignCenter);

    Label1 = new QLabel(this);
    FileNameEdit = new QLineEdit(this);
    FileNameEdit->setObjectName(QStringLiteral("FileNameEdit"));
    FileNameEdit->setMaxLength(MaxNameLength);
    Label1->setBuddy(FileNameEdit);
    DBMemoLabel = new QLabel(this);
    DBMemo = new QPlainTextEdit(this);
    DBMemo->setObjectName(QStringLiteral("DBMemo"));
    DBMemo->setReadOnly(true);
    DBMemo->setTabChangesFocus(true);
    DBMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    DBMemoLabel->setBuddy(DBMemo);

    DeleteAction = new QAction(this);
    DeleteAction->setObjectName(QStringLiteral("DeleteAction"));
    DeleteAction->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
    DeleteBitBtn = new QPushButton(this);
    DeleteBitBtn->setObjectName(QStringLiteral("DeleteBitBtn"));
    DeleteBitBtn->setAutoDefault(false);
    OKBitBtn = new QPushButton(this);
    OKBitBtn->setObjectName(QStringLiteral("OKBitBtn"));
    OKBitBtn->setDefault(true);
    CancelBitBtn = MakeCancelButton();
    CancelBitBtn->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    CancelBitBtn->setAutoDefault(false);

    // The button shows its command: caption, hint, picture and enabled state.
    const auto showDeleteAction = [this] {
        DeleteBitBtn->setText(DeleteAction->text());
        DeleteBitBtn->setToolTip(DeleteAction->toolTip());
        DeleteBitBtn->setIcon(DeleteAction->icon());
        DeleteBitBtn->setEnabled(DeleteAction->isEnabled());
    };
    showDeleteAction();
    connect(DeleteAction, &QAction::changed, this, showDeleteAction);
    connect(DeleteBitBtn, &QPushButton::clicked, DeleteAction, &QAction::trigger);
    // The triggered signal does not tell which keys are held, so they are asked for at this
    // moment; Shift changes what DeletePuzzle is told.
    connect(DeleteAction, &QAction::triggered, this,
            [this] { DeleteActionExecute(QGuiApplication::queryKeyboardModifiers()); });
    connect(OKBitBtn, &QPushButton::clicked, this, &QDialog::accept);

    auto *side = new QVBoxLayout;
    side->setSpacing(Scaled(3));
    side->addWidget(Label1);
    side->addWidget(FileNameEdit);
    side->addSpacing(Scaled(4));
    side->addWidget(DBMemoLabel);
    side->addWidget(DBMemo, 1);
    side->addSpacing(Scaled(4));
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(Scaled(6));
    buttons->addWidget(DeleteBitBtn);
    buttons->addStretch(1);
    buttons->addWidget(OKBitBtn);
    buttons->addWidget(CancelBitBtn);
    side->addLayout(buttons);
    auto *bottom = new QHBoxLayout;
    bottom->setSpacing(Scaled(8));
    bottom->addWidget(DBImage, 0, Qt::AlignTop);
    bottom->addLayout(side, 1);
    auto *form = new QVBoxLayout(this);
    form->setContentsMargins(Scaled(6), Scaled(6), Scaled(6), Scaled(6));
    form->setSpacing(Scaled(6));
    form->addWidget(RxDBGrid, 1);
    form->addLayout(bottom);

    // The width is fixed (see FitWidth); the grid takes whatever height the
    // player gives, and that height is kept from one run to the next.
    setMinimumHeight(Scaled(FormMinHeight));
    SetRemembersSize(true);
    resize(Scaled(FormWidth), Scaled(FormHeight));

    // setModel gave the view this selection model. Another setModel call would bring a new one,
    // and these connections would stay with the old.
    QItemSelectionModel *cursor = RxDBGrid->selectionModel();
    connect(cursor, &QItemSelectionModel::currentRowChanged, this, &TOpenForm::CurrentRowChanged);
    connect(cursor, &QItemSelectionModel::selectionChanged, this, [this] {
        RxDBGrid->verticalHeader()->viewport()->update();
        UpdateGiftCaption();
    });
    connect(titles, &QHeaderView::sectionClicked, this, &TOpenForm::SortByTitle);
    connect(RxDBGrid, &QAbstractItemView::clicked, this, &TOpenForm::UpdateGiftCaption);
    // Goes through the button, so a double click does exactly what OK does.
    connect(RxDBGrid, &QAbstractItemView::doubleClicked, OKBitBtn, &QPushButton::click);
    // textEdited reports the player's typing alone. With textChanged, the setText calls that
    // follow the cursor would move the cursor in their turn.
    connect(FileNameEdit, &QLineEdit::textEdited, this, &TOpenForm::FileNameEditChange);
    connect(PuzzleRxMD, &QAbstractItemModel::modelReset, this, &TOpenForm::UpdateActions);
    connect(PuzzleRxMD, &QAbstractItemModel::rowsRemoved, this, &TOpenForm::UpdateActions);
    RxDBGrid->installEventFilter(this);
    DBImage->installEventFilter(this);

    // The order matters: the captions set the widths, SetMode decides which controls are visible,
    // and FitRows measures the height of what is left.
    UpdateActions();
    RetranslateUi();
    SetMode(TMode::Open);
    FitRows();
}

void TOpenForm::FitRows()
{
    // Tall enough for a dozen rows, where the screen has the room.
    layout()->activate();
    const QHeaderView *titles = RxDBGrid->horizontalHeader();
    // The title row, twelve rows, both frame edges and room for a horizontal scroll bar.
    const int grid = titles->sizeHint().height() + FirstShownRows * RxDBGrid->verticalHeader()->defaultSectionSize() +
                     2 * RxDBGrid->frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, RxDBGrid);
    // The controls below keep their natural height; the grid takes the rest.
    const int others = layout()->sizeHint().height() - RxDBGrid->sizeHint().height();
    // The largest of the three wins, then the screen caps it: with 1000 pixels available the form
    // gets at most 900. The minimum height holds even on a smaller screen.
    int height = std::max({Scaled(FormHeight), minimumHeight(), others + grid});
    if (const QScreen *screen = this->screen())
        height = std::min(height, screen->availableGeometry().height() * 9 / 10);
    resize(width(), std::max(height, minimumHeight()));
}

void TOpenForm::RetranslateUi()
{
    Label1->setText(tr("Puzzle:"));
    DBMemoLabel->setText(tr("Description:"));
    DeleteAction->setText(tr("&Delete"));
    DeleteAction->setToolTip(tr("Delete current puzzle"));
    DeleteAction->setStatusTip(tr("Delete current puzzle"));
    RxDBGrid->setAccessibleName(tr("Puzzles"));
    RxDBGrid->setAccessibleDescription(tr("The puzzles in the library; click a column title to sort by it"));
    DBImage->setAccessibleName(tr("Picture of the puzzle"));
    DBImage->setAccessibleDescription(tr("A double click chooses this puzzle"));
    FileNameEdit->setAccessibleName(tr("Puzzle name"));
    DBMemo->setAccessibleName(tr("Description"));
    // The titles change first, since FitColumns measures them, and FitWidth in turn adds up the
    // column widths FitColumns has set.
    PuzzleRxMD->RetranslateTitles();
    ShowModeTexts();
    FitColumns();
    FitWidth();
}

void TOpenForm::FitWidth()
{
    // The width stays as it was made unless longer captions need more room:
    // the buttons', and the column titles', the last one's included.
    layout()->activate();
    const QHeaderView *titles = RxDBGrid->horizontalHeader();
    const QHeaderView *indicator = RxDBGrid->verticalHeader();
    // What the table needs besides its columns: the row header, both frame edges and a vertical
    // scroll bar.
    int table = std::max(indicator->sizeHint().width(), indicator->minimumWidth()) + 2 * RxDBGrid->frameWidth() +
                style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, RxDBGrid);
    for (int field = 0; field < TPuzzleTable::FieldCount - 1; ++field)
        table += RxDBGrid->columnWidth(field);
    // The last column counts with its title's width, not its present one: it stretches over the
    // free space, so its present width would keep the form from ever getting narrower again.
    table += titles->sectionSizeHint(TPuzzleTable::FieldCount - 1);
    const QMargins margins = layout()->contentsMargins();
    const int width =
        std::max({Scaled(FormWidth), layout()->minimumSize().width(), table + margins.left() + margins.right()});
    // Equal minimum and maximum leave the player only the height to change.
    setMinimumWidth(width);
    setMaximumWidth(width);
}

TOpenForm::~TOpenForm() = default;

int TOpenForm::Scaled(int pixels) const
{
    // At 120 dpi the factor is 1.25, so 584 becomes 730; below 96 dpi it stays at 1 and nothing
    // shrinks.
    return qRound(pixels * std::max(1.0, logicalDpiX() / 96.0));
}

void TOpenForm::FitColumns()
{
    // Each column at least as wide as its title, in the language and font in use.
    // The last one stretches over what is left, so its title is all it needs.
    QHeaderView *titles = RxDBGrid->horizontalHeader();
    for (int field = 0; field < TPuzzleTable::FieldCount - 1; ++field)
        RxDBGrid->setColumnWidth(field,
                                 std::max(Scaled(TPuzzleTable::ColumnWidth(field)), titles->sectionSizeHint(field)));
    RxDBGrid->setColumnWidth(TPuzzleTable::FieldCount - 1, titles->sectionSizeHint(TPuzzleTable::FieldCount - 1));
    // The widest legend, measured as the table draws its cells in the font in use.
    QStyleOptionViewItem cell;
    // Takes the grid's state and palette; the font and its metrics are then set by hand, because
    // the width of the text depends on them.
    cell.initFrom(RxDBGrid);
    cell.font = RxDBGrid->font();
    cell.fontMetrics = QFontMetrics(cell.font);
    cell.features = QStyleOptionViewItem::HasDisplay;
    cell.text = QStringLiteral("(5+)x(5+)");
    const int needed =
        RxDBGrid->style()->sizeFromContents(QStyle::CT_ItemViewItem, &cell, QSize(), RxDBGrid).width() + 1;
    // Only ever widens: the column may already be wider because of its title.
    RxDBGrid->setColumnWidth(TPuzzleTable::fdLegend, std::max(needed, RxDBGrid->columnWidth(TPuzzleTable::fdLegend)));
}

void TOpenForm::changeEvent(QEvent *event)
{
    // The base's captions first: the width must fit them too.
    TPlacedDialog::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        // FitWidth adds up the column widths, so the columns come first.
        FitColumns();
        FitWidth();
    } else if (event->type() == QEvent::LanguageChange) {
        RetranslateUi();
    }
}

void TOpenForm::SetMode(TMode mode)
{
    FMode = mode;
    // Set before the selection is cleared: that can call UpdateGiftCaption, which reads this flag
    // and must leave the window title alone outside gift mode.
    FGiftMode = mode == TMode::Gift;
    // Switching multi-selection on or off starts without a selection.
    RxDBGrid->selectionModel()->clearSelection();
    RxDBGrid->setSelectionMode(FGiftMode ? QAbstractItemView::ExtendedSelection : QAbstractItemView::NoSelection);
    DeleteBitBtn->setVisible(mode == TMode::Open);
    // In the other modes the box is disabled but still follows the cursor, showing the name of the
    // current puzzle.
    FileNameEdit->setEnabled(mode == TMode::Save);
    DBImage->setVisible(mode != TMode::Save);
    DBMemoLabel->setVisible(mode != TMode::Save);
    DBMemo->setVisible(mode != TMode::Save);
    // Only noted here; setVisible gives the focus once the dialog is on the screen.
    FFocusTarget = mode == TMode::Save ? static_cast<QWidget *>(FileNameEdit) : RxDBGrid;
    ShowModeTexts();
    // Hiding or showing controls and changing the OK caption alters the least width the layout
    // needs.
    FitWidth();
}

void TOpenForm::ShowModeTexts()
{
    switch (FMode) {
    case TMode::Open:
        setWindowTitle(TMessages::Translate("Open puzzle"));
        OKBitBtn->setText(TMessages::Translate("Open"));
        OKBitBtn->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
        break;
    case TMode::Save:
        setWindowTitle(TMessages::Translate("Save puzzle"));
        OKBitBtn->setText(TMessages::Translate("Save"));
        OKBitBtn->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
        break;
    case TMode::Gift:
        OKBitBtn->setText(TMessages::Translate("Create Gift"));
        OKBitBtn->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
        break;
    }
    UpdateGiftCaption(); // the gift mode's title counts the selection
}

// Callers set the mode and the text of FileNameEdit first, since FillFromLibrary looks up that
// name to place the cursor.
int TOpenForm::Execute()
{
    // Every showing lists the library afresh; a missing folder ends it here.
    FillFromLibrary();
    // The disabled box of the open mode only shows the chosen puzzle; it must
    // not keep the name of one that has gone from the library.
    if (FMode == TMode::Open)
        PuzzleRxMDAfterScroll();
    UpdateGiftCaption();
    return exec();
}

void TOpenForm::setVisible(bool visible)
{
    TPlacedDialog::setVisible(visible);
    if (visible && FFocusTarget) {
        FFocusTarget->setFocus(Qt::ActiveWindowFocusReason);
        if (FFocusTarget == FileNameEdit)
            FileNameEdit->selectAll(); // typing replaces the proposed name
        // The scrolling done while filling ran before the dialog was shown, when the grid may have
        // had another size.
        if (FFocusTarget == RxDBGrid && RxDBGrid->currentIndex().isValid())
            RxDBGrid->scrollTo(RxDBGrid->currentIndex());
    }
}

bool TOpenForm::SelectForOpen()
{
    SetMode(TMode::Open);
    // The cursor comes back to the puzzle it was on.
    FileNameEdit->setText(CurrentName());
    const bool ok = Execute() == QDialog::Accepted;
    // OK in an empty library counts as no choice, so a true result means there is a puzzle under
    // the cursor to read with CurrentName.
    return ok && !IsEmpty();
}

// Writes name and *replaces only when it returns true; after a cancel both keep what the caller
// had in them. replaces may be null.
bool TOpenForm::SelectForSave(const QString &suggestedName, QString &name, const QString &ownName, bool *replaces)
{
    SetMode(TMode::Save);
    FileNameEdit->setText(suggestedName);
    // On another round the box still holds the typed text, and Execute fills the table again
    // without changing it, so the player can correct the name.
    for (;;) {
        if (Execute() != QDialog::Accepted)
            return false;
        const QString typed = FileNameEdit->text();
        if (!ValidateName(typed)) {
            Prompts().Message(this, TMessages::Translate("Error"),
                              QLatin1Char('"') + typed + TMessages::Translate("\" is not valid file name."),
                              QMessageBox::Critical, QMessageBox::Ok, QMessageBox::Ok);
            continue;
        }
        // A puzzle saved under its own name is not asked about, and *replaces is then false
        // although the file may exist.
        const bool existing = typed != ownName && QFileInfo::exists(PuzzleFileName(typed));
        // No goes back to the name, so another can be typed.
        if (existing &&
            Prompts().Message(parentWidget() ? parentWidget() : this, TMessages::Translate("Confirm"),
                              TMessages::Translate("A puzzle named \"%1\" already exists. Replace it?").arg(typed),
                              QMessageBox::Question, QMessageBox::Yes | QMessageBox::No,
                              QMessageBox::No) != QMessageBox::Yes)
            continue;
        name = typed;
        if (replaces)
            *replaces = existing;
        return true;
    }
}

// The chosen puzzles stay selected in the grid, and SelectedNames reads them from there after the
// call.
bool TOpenForm::SelectForGift()
{
    SetMode(TMode::Gift);
    const bool ok = Execute() == QDialog::Accepted;
    // OK without a choice gives the puzzle under the cursor.
    if (RxDBGrid->selectionModel()->selectedRows().isEmpty() && !IsEmpty() && CurrentRow() >= 0)
        RxDBGrid->selectionModel()->select(PuzzleRxMD->index(CurrentRow(), 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
    return ok && !IsEmpty();
}

bool TOpenForm::ValidateName(const QString &name)
{
    if (name.isEmpty())
        return false;
    // One of these characters anywhere is enough: "cat[1]" is refused for its bracket.
    for (QChar bad : QStringLiteral("<>\"[]|"))
        if (name.contains(bad))
            return false;
    // Whatever else a file name may hold, it must not lead out of the library.
    return IsPlainFileName(name);
}

QStringList TOpenForm::SelectedNames() const
{
    QList<int> listed;
    for (const QModelIndex &index : RxDBGrid->selectionModel()->selectedRows())
        listed.append(index.row());
    // The selection model promises no useful order and the grid may be sorted by a title, so the
    // names go by their place in the listing: rows with ListIndex 7 and 2 come out as 2, then 7.
    std::sort(listed.begin(), listed.end(),
              [this](int a, int b) { return PuzzleRxMD->Row(a).ListIndex < PuzzleRxMD->Row(b).ListIndex; });
    QStringList names;
    for (int row : listed)
        names.append(PuzzleRxMD->Row(row).Name);
    return names;
}

void TOpenForm::ClearSelection()
{
    RxDBGrid->selectionModel()->clearSelection();
    UpdateGiftCaption();
}

void TOpenForm::FillFromLibrary()
{
    const QList<TLibraryEntry> entries = ListLibrary(); // throws before the table is touched
    // The results file is read once for all rows.
    QHash<QString, TPuzzleRecord> records;
    // Keyed by puzzle name, so the loop below finds a row's record without searching the whole
    // list; a puzzle with no record passes nullptr.
    for (TPuzzleRecord &record : TPlayRecords().All())
        records.insert(record.Puzzle, std::move(record));
    QList<TPuzzleRow> rows;
    rows.reserve(entries.size());
    for (int i = 0; i < int(entries.size()); ++i) {
        const auto record = records.constFind(entries[i].Name);
        rows.append(TPuzzleTable::RowFromEntry(entries[i], i, record != records.cend() ? &*record : nullptr));
    }

    // Off while the table is reset and the cursor placed. Otherwise the move to the last row would
    // write that row's name into FileNameEdit, and the name to look up below would be lost.
    FAfterScrollAttached = false;
    PuzzleRxMD->Fill(rows);
    // Listing order again.
    FSortColumn = -1;
    // With no sorted column, the next click on a title sorts ascending. FSortFieldList is kept, so
    // titles clicked earlier still serve as lesser keys.
    FSortOrder = Qt::AscendingOrder;
    RxDBGrid->horizontalHeader()->setSortIndicator(FSortColumn, FSortOrder);
    if (IsEmpty()) {
        FAtBeginning = FAtEnd = true;
    } else {
        // After the appends the cursor is on the last row.
        SetCurrentRow(PuzzleRxMD->Count() - 1);
        FAtBeginning = FAtEnd = false;
        // A name that is not in the library leaves the cursor on the last row, while the box keeps
        // the name; that is the usual case when saving a new puzzle.
        const QString name = FileNameEdit->text();
        if (name.isEmpty())
            First();
        else
            Locate(name);
    }
    // Called directly because an empty table has no current row to report a move, and the old
    // picture and description must go.
    ShowCurrentPuzzle();
    FAfterScrollAttached = true;
    UpdateGiftCaption();
}

bool TOpenForm::IsEmpty() const
{
    return PuzzleRxMD->Count() == 0;
}

int TOpenForm::RowCount() const
{
    return PuzzleRxMD->Count();
}

QString TOpenForm::NameAt(int row) const
{
    // A row outside the table gives an empty name, so CurrentName can pass on the -1 of CurrentRow
    // unchecked.
    return row >= 0 && row < PuzzleRxMD->Count() ? PuzzleRxMD->Row(row).Name : QString();
}

int TOpenForm::CurrentRow() const
{
    // The selection model's current index is the one record of where the cursor stands; -1 means
    // there is none.
    const QModelIndex current = RxDBGrid->selectionModel()->currentIndex();
    return current.isValid() && current.row() < PuzzleRxMD->Count() ? current.row() : -1;
}

QString TOpenForm::CurrentName() const
{
    return NameAt(CurrentRow());
}

std::int32_t TOpenForm::CurrentVersion() const
{
    const int row = CurrentRow();
    return row >= 0 ? PuzzleRxMD->Row(row).Version : 0;
}

void TOpenForm::SetCurrentRow(int row)
{
    // Rows outside the table are ignored. DeleteActionExecute counts on this when it removes the
    // last remaining puzzle and has no neighbour to go to.
    if (row < 0 || row >= PuzzleRxMD->Count())
        return;
    const QModelIndex current = RxDBGrid->selectionModel()->currentIndex();
    const QModelIndex index = PuzzleRxMD->index(row, current.isValid() ? current.column() : 0);
    // NoUpdate moves the cursor without touching the selection, so puzzles already chosen for a
    // gift stay chosen.
    RxDBGrid->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    RxDBGrid->scrollTo(index);
}

void TOpenForm::First()
{
    if (IsEmpty()) {
        FAtBeginning = FAtEnd = true;
        return;
    }
    SetCurrentRow(0);
    // Set after the move, because CurrentRowChanged clears both end flags on the way.
    FAtBeginning = true;
    FAtEnd = false;
}

void TOpenForm::Next()
{
    const int row = CurrentRow();
    if (IsEmpty() || row < 0)
        return First();
    // Arriving on the last row leaves FAtEnd false; another Next from there sets it. With three
    // rows and the cursor on row 1, the first call goes to row 2 and the second sets the flag.
    FAtBeginning = false;
    if (row + 1 >= PuzzleRxMD->Count()) {
        FAtEnd = true; // nowhere to go: the cursor stays
        return;
    }
    SetCurrentRow(row + 1);
    FAtEnd = false;
}

void TOpenForm::Prior()
{
    const int row = CurrentRow();
    if (IsEmpty() || row < 0)
        return First();
    // The mirror of Next: a step from row 1 to row 0 leaves FAtBeginning false, and the Prior
    // after that sets it.
    FAtEnd = false;
    if (row == 0) {
        FAtBeginning = true;
        return;
    }
    SetCurrentRow(row - 1);
    FAtBeginning = false;
}

bool TOpenForm::Locate(const QString &name)
{
    // A name that is not found leaves the cursor where it was.
    const int row = PuzzleRxMD->FindName(name);
    if (row < 0)
        return false;
    SetCurrentRow(row);
    return true;
}

void TOpenForm::CurrentRowChanged()
{
    // A move of the cursor leaves both ends; steps set them again afterwards.
    if (!IsEmpty())
        FAtBeginning = FAtEnd = false;
    ShowCurrentPuzzle();
    if (FAfterScrollAttached)
        PuzzleRxMDAfterScroll();
    // The delegate marks the whole cursor row, but the view repaints only the
    // two cells the cursor left and entered: repaint the rows in full.
    RxDBGrid->viewport()->update();
    RxDBGrid->verticalHeader()->viewport()->update();
}

void TOpenForm::PuzzleRxMDAfterScroll()
{
    // setText does not send textEdited, so this does not come back through FileNameEditChange.
    FileNameEdit->setText(CurrentName());
}

void TOpenForm::ShowCurrentPuzzle()
{
    const int row = CurrentRow();
    if (row < 0) {
        DBImage->clear();
        DBMemo->clear();
        return;
    }
    const TPuzzleRow &puzzle = PuzzleRxMD->Row(row);
    QImage picture = LibraryThumbnail(puzzle.Name); // read when shown: the listing keeps none
    // Pictures are only ever made smaller, keeping their shape: 588 x 200 becomes 294 x 100, and
    // one that fits is shown as it is.
    const QSize box(ThumbnailWidth, ThumbnailHeight);
    if (picture.width() > box.width() || picture.height() > box.height())
        picture = picture.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    DBImage->setPixmap(QPixmap::fromImage(picture));
    DBMemo->setPlainText(puzzle.Description);
}

void TOpenForm::FileNameEditChange(const QString &text)
{
    // When no name fits the typed text the cursor stays, so a new name can be typed freely while
    // saving.
    const int row = PuzzleRxMD->FindPrefix(text);
    if (row < 0)
        return;
    // The box keeps what was typed while the cursor follows it.
    FAfterScrollAttached = false;
    SetCurrentRow(row);
    FAfterScrollAttached = true;
}

void TOpenForm::SortByTitle(int column)
{
    if (column < 0 || column >= TPuzzleTable::FieldCount)
        return;
    // The newest key goes in front and older ones break ties: clicking title A and then B gives
    // "B;A;".
    FSortFieldList = TPuzzleTable::FieldName(column) + QLatin1Char(';') + FSortFieldList;
    // Cuts from the back up to the previous semicolon, which stays: "B;A;" becomes "B;". No half
    // name is left for FieldByName to meet.
    while (FSortFieldList.size() > MaxSortFieldList) {
        // Drop the oldest field name whole.
        do
            FSortFieldList.chop(1);
        while (!FSortFieldList.isEmpty() && !FSortFieldList.endsWith(QLatin1Char(';')));
    }
    // A second click on the title the rows are sorted by turns the order round.
    FSortOrder = FSortColumn == column && FSortOrder == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    // Changed only now, because the line above compares the click with the column sorted by
    // before.
    FSortColumn = column;
    QList<int> fields;
    for (const QString &name : FSortFieldList.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        if (const int field = TPuzzleTable::FieldByName(name); field >= 0)
            fields.append(field);
    PuzzleRxMD->SortOnFields(fields, FSortOrder);
    RxDBGrid->horizontalHeader()->setSortIndicator(column, FSortOrder);
    if (!IsEmpty())
        FAtBeginning = FAtEnd = false; // the current row may now stand anywhere
    // Sorting can carry the current row out of view; this brings it back.
    if (RxDBGrid->currentIndex().isValid())
        RxDBGrid->scrollTo(RxDBGrid->currentIndex());
}

QString GiftCountCaption(qsizetype count)
{
    return TMessages::Translate("Puzzle(s) selected for gift: ") + QString::number(count);
}

void TOpenForm::UpdateGiftCaption()
{
    if (!FGiftMode)
        return;
    // Counts whole rows, not cells, so one puzzle counts once however many columns the grid has.
    const qsizetype count = RxDBGrid->selectionModel()->selectedRows().size();
    setWindowTitle(GiftCountCaption(count));
}

void TOpenForm::UpdateActions()
{
    // The Delete button follows by itself, through the action's changed signal.
    DeleteAction->setEnabled(!IsEmpty());
}

void TOpenForm::DeleteActionExecute(Qt::KeyboardModifiers modifiers)
{
    const int row = CurrentRow();
    // Without a DeletePuzzle callback there is nothing that could remove the file, so the row
    // stays too.
    if (IsEmpty() || row < 0 || !DeletePuzzle)
        return;
    // A copy, since the row it comes from may be gone or moved when DeletePuzzle returns.
    const QString name = PuzzleRxMD->Row(row).Name;
    // The second argument is true unless Shift is held. A false result means the puzzle was not
    // deleted, and its row stays.
    if (!DeletePuzzle(name, !modifiers.testFlag(Qt::ShiftModifier)))
        return;
    // The question may have let other work refill the table; find the row again.
    int gone = row;
    // The count is checked before the row is read, as a refilled table may be shorter.
    if (gone >= PuzzleRxMD->Count() || PuzzleRxMD->Row(gone).Name != name) {
        gone = -1;
        for (int i = 0; i < PuzzleRxMD->Count() && gone < 0; ++i)
            if (PuzzleRxMD->Row(i).Name == name)
                gone = i;
        // A refill has already dropped the deleted puzzle, so there is no row left to remove.
        if (gone < 0)
            return;
    }
    // The cursor moves to a neighbour first, so the name box follows it.
    SetCurrentRow(gone + 1 < PuzzleRxMD->Count() ? gone + 1 : gone - 1);
    // With three rows, deleting row 1 puts the cursor on row 2, which then becomes row 1; deleting
    // row 2 puts it on row 1. With a single row the target is -1 and SetCurrentRow does nothing.
    PuzzleRxMD->RemoveRowAt(gone);
    // With no neighbour to move to, CurrentRowChanged had no row to show, so the picture,
    // description and name are emptied here.
    if (IsEmpty()) {
        FAtBeginning = FAtEnd = true;
        ShowCurrentPuzzle();
        PuzzleRxMDAfterScroll();
    }
}

bool TOpenForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == RxDBGrid) {
        if (event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            // Delete works only where the Delete button is offered.
            if (key->key() == Qt::Key_Delete && !DeleteBitBtn->isHidden()) {
                DeleteActionExecute(key->modifiers());
                // True keeps the key from the grid; other keys go on to the base class and work as
                // usual.
                return true;
            }
        } else if (event->type() == QEvent::KeyRelease) {
            // Keys can change the selection too, so the count in the title is renewed when one is
            // let go.
            UpdateGiftCaption();
        }
    } else if (watched == DBImage && event->type() == QEvent::MouseButtonDblClick) {
        OKBitBtn->click();
        return true;
    }
    return TPlacedDialog::eventFilter(watched, event);
}
