/*
 * Answers requests for message boxes and file names with Qt dialogs, unless SetPrompts has put
 * another object in their place. Prompts() picks the object on each call; TDialogPrompts then
 * builds a dialog on the stack, puts it over the window that OwnerWindow finds, runs it modally
 * and turns the outcome into a button or a path. Both file dialogs read the extensions out of the
 * filter text, one to decide on a picture preview, the other for a default suffix.
 */
#include "app/Prompts.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QImageReader>
#include <QLabel>
#include <QRegularExpression>

namespace
{

// The extensions a Qt filter names, in order ("Gift (*.qlg)" -> "qlg").
QStringList FilterExtensions(const QString &filter)
{
    QStringList extensions;
    // Takes the letters and digits after "*.", so "*.tar.gz" gives "tar", and a bare "*" or "*.*"
    // gives nothing.
    static const QRegularExpression pattern(QStringLiteral("\\*\\.([A-Za-z0-9]+)"));
    for (auto it = pattern.globalMatch(filter); it.hasNext();)
        extensions << it.next().captured(1).toLower();
    return extensions;
}

bool PictureFilter(const QString &filter)
{
    static const QStringList pictures{QStringLiteral("bmp"), QStringLiteral("jpg"), QStringLiteral("jpeg"),
                                      QStringLiteral("gif"), QStringLiteral("png")};
    const QStringList extensions = FilterExtensions(filter);
    // Without this check a filter such as "All files (*)" would pass the loop below untested and
    // count as pictures.
    if (extensions.isEmpty())
        return false;
    for (const QString &extension : extensions)
        if (!pictures.contains(extension))
            return false;
    return true;
}

// A small preview beside the file list of picture dialogs.
void AddPreview(QFileDialog &dialog)
{
    // A dialog without a grid layout simply goes without a preview.
    auto *grid = qobject_cast<QGridLayout *>(dialog.layout());
    if (!grid)
        return;
    auto *preview = new QLabel(&dialog);
    preview->setFixedSize(180, 180);
    preview->setAlignment(Qt::AlignCenter);
    preview->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    preview->setAccessibleName(TPrompts::tr("Picture preview"));
    // columnCount() is the first free column, so the label stands right of the rest and spans the
    // full height.
    grid->addWidget(preview, 0, grid->columnCount(), grid->rowCount(), 1);
    QObject::connect(&dialog, &QFileDialog::currentChanged, preview, [preview](const QString &path) {
        QImageReader reader(path);
        reader.setAutoTransform(true);
        // The size is asked for before decoding, so a large picture can be read already reduced:
        // 720 x 360 becomes 180 x 90.
        const QSize size = reader.size();
        if (size.isValid() && (size.width() > 180 || size.height() > 180))
            reader.setScaledSize(size.scaled(180, 180, Qt::KeepAspectRatio));
        const QImage image = QFileInfo(path).isFile() ? reader.read() : QImage();
        preview->setPixmap(image.isNull() ? QPixmap() : QPixmap::fromImage(image));
    });
}

// The window a box or dialog belongs over: the caller's window, or the one
// the player is in; while a dialog of that window is open, that dialog, so
// the compositor places the box over what the player sees.
QWidget *OwnerWindow(QWidget *parent)
{
    QWidget *owner = parent ? parent->window() : QApplication::activeWindow();
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible() || modal == owner)
        return owner;
    // The modal dialog counts as above the owner when one of its parents lies in that window; an
    // unrelated one is used only when there is no owner.
    for (QWidget *above = modal->parentWidget(); above; above = above->parentWidget())
        if (above->window() == owner)
            return modal;
    return owner ? owner : modal;
}

class TDialogPrompts : public TPrompts
{
public:
    QMessageBox::StandardButton Message(QWidget *parent, const QString &caption, const QString &text,
                                        QMessageBox::Icon icon, QMessageBox::StandardButtons buttons,
                                        QMessageBox::StandardButton defaultButton) override
    {
        QMessageBox box(icon, caption, text, buttons, OwnerWindow(parent));
        // Names and texts from files are shown as they are, never as markup.
        box.setTextFormat(Qt::PlainText);
        if (defaultButton != QMessageBox::NoButton)
            box.setDefaultButton(defaultButton);
        // Cancel goes before No when both are offered: a closed Yes/No box answers No, one with OK
        // alone answers OK.
        const int answer = box.exec();
        // Closing the box with its title bar counts as its escape button.
        if (!(buttons & QMessageBox::StandardButton(answer)))
            return buttons & QMessageBox::Cancel ? QMessageBox::Cancel
                                                 : (buttons & QMessageBox::No ? QMessageBox::No : QMessageBox::Ok);
        return QMessageBox::StandardButton(answer);
    }

    QString OpenFileName(QWidget *parent, const QString &caption, const QString &folder, const QString &filter) override
    {
        QFileDialog dialog(OwnerWindow(parent), caption, folder, filter);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setOption(QFileDialog::ReadOnly);
        if (PictureFilter(filter)) {
            // Must come before AddPreview, which needs the layout of Qt's own dialog.
            dialog.setOption(QFileDialog::DontUseNativeDialog);
            AddPreview(dialog);
        }
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        return dialog.selectedFiles().constFirst();
    }

    QString SaveFileName(QWidget *parent, const QString &caption, const QString &suggestedPath,
                         const QString &filter) override
    {
        QFileDialog dialog(OwnerWindow(parent), caption, suggestedPath, filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        const QStringList extensions = FilterExtensions(filter);
        // A name typed without an extension gets the first one: "castle" becomes "castle.qlg"
        // under "Gift (*.qlg)".
        if (!extensions.isEmpty())
            dialog.setDefaultSuffix(extensions.constFirst());
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        return dialog.selectedFiles().constFirst();
    }
};

TPrompts *CurrentPrompts = nullptr;

} // namespace

TPrompts &Prompts()
{
    // Built on the first call and kept until the program ends.
    static TDialogPrompts dialogs;
    return CurrentPrompts ? *CurrentPrompts : dialogs;
}

void SetPrompts(TPrompts *prompts)
{
    // Nothing is copied or deleted here: the object must live until another call replaces it.
    CurrentPrompts = prompts;
}
