/*
 * Runs one table of show functions through three parameterised suites: accessible names, a change
 * of language, and contrast under two palettes. Each show function builds a form with sample data,
 * arms WhileShown and enters the form's modal loop; from inside that loop the test's lambda
 * inspects the live dialog, which is then rejected so that the call returns. The fixture sets up a
 * small library, a settings file and silent prompts beforehand. Style, palette and translators
 * belong to the whole application, so the tests that change them put them back.
 */
#include "app/Prompts.h"
#include "app/QLAbout.h"
#include "app/QLDescription.h"
#include "app/QLExampleSolve.h"
#include "app/QLGiftAim.h"
#include "app/QLLanguage.h"
#include "app/QLOpen.h"
#include "app/QLOpenTable.h"
#include "app/QLSettings.h"
#include "app/QLStatistics.h"
#include "storage/PuzzleFixtures.h"
#include "support/CaseName.h"
#include "support/TestFolder.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleFactory>
#include <QTableView>
#include <QTimer>
#include <QTranslator>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <string>

// Every dialog of the game, shown as the player meets it: what a screen
// reader learns from it, whether it follows a change of language at once,
// and whether it stays readable under a light and a dark palette.

namespace
{

// Answers the browser's messages (none are expected here).
class TQuietPrompts : public TPrompts
{
public:
    QMessageBox::StandardButton Message(QWidget *, const QString &, const QString &, QMessageBox::Icon,
                                        QMessageBox::StandardButtons,
                                        QMessageBox::StandardButton defaultButton) override
    {
        // Answers at once with the default button, so no real message box can open and hold up the
        // run.
        return defaultButton;
    }
    QString OpenFileName(QWidget *, const QString &, const QString &, const QString &) override { return {}; }
    QString SaveFileName(QWidget *, const QString &, const QString &, const QString &) override { return {}; }
};

using TInside = std::function<void(QDialog &)>;

// Runs inside once the modal dialog is up, then closes it.
void WhileShown(QDialog &dialog, const TInside &inside)
{
    // The dialog owns the timer, so a dialog that is never shown takes the timer with it when it
    // is destroyed.
    auto *timer = new QTimer(&dialog);
    timer->setInterval(0);
    // inside is captured by value: ShowBrowserGift passes a temporary that is gone before the
    // modal loop starts, and a reference to it would dangle.
    QObject::connect(timer, &QTimer::timeout, &dialog, [&dialog, timer, inside] {
        // Returning leaves the timer running, so with an interval of 0 the check repeats on the
        // next pass of the event loop until the dialog is up.
        if (!dialog.isVisible())
            return;
        // Stopped before inside runs, because the tests call processEvents there and a running
        // timer would enter this lambda a second time.
        timer->stop();
        timer->deleteLater();
        inside(dialog);
        // A failed ASSERT in the test's lambda returns only from that lambda, so the dialog is
        // still closed and the modal call can end.
        dialog.reject();
    });
    timer->start();
}

QAction *CheckableAction(QObject *owner, const char *text, bool checked)
{
    // The owner deletes the action, so it must outlive the form that the action is bound to.
    auto *action = new QAction(QString::fromLatin1(text), owner);
    action->setCheckable(true);
    action->setChecked(checked);
    return action;
}

void ShowBrowserOpen(const TInside &inside)
{
    TOpenForm form;
    // Armed before the call that blocks; after it there would be nobody to close the dialog. The
    // other show functions keep the same order.
    WhileShown(form, inside);
    form.SelectForOpen();
}

void ShowBrowserSave(const TInside &inside)
{
    TOpenForm form;
    WhileShown(form, inside);
    QString name;
    form.SelectForSave(QStringLiteral("Cherry"), name);
}

void ShowBrowserGift(const TInside &inside)
{
    TOpenForm form;
    // One puzzle chosen besides the cursor row, so both marks show.
    WhileShown(form, [&form, inside](QDialog &dialog) {
        // Select adds to the selection without clearing it, and Rows widens index (1, 0) to the
        // whole second row, which the album test later finds with isRowSelected.
        form.RxDBGrid->selectionModel()->select(form.RxDBGrid->model()->index(1, 0),
                                                QItemSelectionModel::Select | QItemSelectionModel::Rows);
        inside(dialog);
    });
    form.SelectForGift();
}

const QStringList SomeLines{QStringLiteral("A quiet harbour at dawn."), QStringLiteral("Boats wait for the tide.")};

void ShowDescriptionEdit(const TInside &inside)
{
    TDescriptionForm form;
    WhileShown(form, inside);
    // A working copy, since SomeLines is constant and shared with the review case.
    QStringList lines = SomeLines;
    form.EditDescription(lines);
}

void ShowDescriptionReview(const TInside &inside)
{
    TDescriptionForm form;
    WhileShown(form, inside);
    form.ReviewDescription(SomeLines);
}

void ShowGiftAim(const TInside &inside)
{
    // Declared before the form and so destroyed after it: the bound actions stay alive as long as
    // the form does.
    QObject owner;
    TGiftAimForm form;
    form.BindActions(CheckableAction(&owner, "Send By E-&Mail", true), CheckableAction(&owner, "&Save On Disk", false));
    form.SetGiftCount(2);
    WhileShown(form, inside);
    form.exec();
}

void ShowAbout(const TInside &inside)
{
    TAboutForm form;
    WhileShown(form, inside);
    form.exec();
}

void ShowExample(const TInside &inside)
{
    QObject owner;
    TExampleForm form;
    form.SetShowAtStartAction(CheckableAction(&owner, "&Show At Start", true));
    WhileShown(form, inside);
    form.ShowExample();
}

void ShowStatistics(const TInside &inside)
{
    // A fortnight of play on three puzzles, one day left out.
    TPlayRecords records;
    const bool fresh = records.All().isEmpty(); // each palette shows the same fortnight
    // Harbour is recorded on 13 days and Orchard on days 3, 9 and 12, as day 6 is skipped before
    // either is written. On day 3 Harbour gets 23 and 81'000 as its first two values, Orchard 17
    // and 138'000. The album test calls this function twice within one test, and without fresh the
    // second call would add the same games again.
    for (int day = 1; fresh && day <= 14; ++day) {
        if (day == 6)
            continue;
        // 19:30 is local time, converted to UTC for the record; Orchard's game follows half an
        // hour later.
        const QDateTime when = QDateTime(QDate(2026, 12, day), QTime(19, 30)).toUTC();
        records.RecordSolved(QStringLiteral("Harbour"), {20 + day % 5, 60'000 + day * 7'000, 0, 18}, when);
        if (day % 3 == 0)
            records.RecordSolved(QStringLiteral("Orchard"), {14 + day % 4, 150'000 - day * 4'000, day % 2, 12},
                                 when.addSecs(1800));
    }
    TStatisticsForm form;
    // The figures are handed over before the modal loop starts, so the checks see a filled form.
    form.Show(TPlayStatistics::Of(records.All()));
    WhileShown(form, inside);
    form.exec();
}

// The show function is a plain pointer, so the table below can be built before any application or
// widget exists; forms are created only when a test calls it.
struct TDialogCase : CaseName::TCase {
    void (*Show)(const TInside &inside);
};

// A dialog added here is picked up by all three suites. The name also becomes part of the album's
// file names, so each entry needs its own.
const TDialogCase DialogCases[] = {
    {{"BrowserOpen"}, ShowBrowserOpen},
    {{"BrowserSave"}, ShowBrowserSave},
    {{"BrowserGift"}, ShowBrowserGift},
    {{"DescriptionEdit"}, ShowDescriptionEdit},
    {{"DescriptionReview"}, ShowDescriptionReview},
    {{"GiftAim"}, ShowGiftAim},
    {{"About"}, ShowAbout},
    {{"Example"}, ShowExample},
    {{"Statistics"}, ShowStatistics},
};

std::string Named(const QWidget *widget)
{
    // Falls back to the class name, so that a failure message still says something about a widget
    // without an object name.
    return (widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                           : widget->objectName())
        .toStdString();
}

// What a player reaches or reads: what takes the focus, and what shows text or a picture.
bool Meaningful(const QWidget *widget)
{
    // Tested first because a plain label takes no focus and the focus test below would pass it
    // over.
    if (qobject_cast<const QLabel *>(widget))
        return true;
    return widget->focusPolicy() != Qt::NoFocus;
}

} // namespace

class DialogScreens : public testing::TestWithParam<TDialogCase>
{
protected:
    void SetUp() override
    {
        SetSettingsFileName(FSettings.Path(QStringLiteral("quilora.INI")));
        // Only the address of the member is handed over, so TearDown has to clear it while the
        // fixture, and FPrompts with it, still exists.
        SetPrompts(&FPrompts);
        // The browser lists a small library (the folder is the library while it lives).
        for (const char *name : {"Harbour", "Lighthouse", "Orchard"})
            SavedPuzzle(FLibrary, QString::fromLatin1(name), 120, 80,
                        {QString::fromLatin1(name) + QStringLiteral(" at dawn"), QStringLiteral("second line")});
    }
    void TearDown() override
    {
        SetPrompts(nullptr);
        SetSettingsFileName(QString());
    }
    // Returns only after the dialog has been closed, so lambdas may capture the test's local
    // variables by reference.
    void Show(const TInside &inside) { GetParam().Show(inside); }

private:
    TTestFolder FLibrary;
    TTestFolder FSettings;
    TQuietPrompts FPrompts;
};

// ---- Screen readers -------------------------------------------------------

using DialogNames = DialogScreens;

TEST_P(DialogNames, EveryControlAndPictureHasAnAccessibleName)
{
    // Counts the widgets really examined. Without it the test would pass if the dialog never
    // appeared or if the filter skipped everything.
    int looked = 0;
    Show([&looked](QDialog &dialog) {
        QAccessibleInterface *window = QAccessible::queryAccessibleInterface(&dialog);
        ASSERT_TRUE(window);
        EXPECT_FALSE(window->text(QAccessible::Name).isEmpty()) << "the window";
        for (QWidget *widget : dialog.findChildren<QWidget *>()) {
            if (!widget->isVisible() || !Meaningful(widget))
                continue;
            ++looked;
            QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
            ASSERT_TRUE(face) << Named(widget);
            // Trimmed, so a name made of blanks counts as missing.
            EXPECT_FALSE(face->text(QAccessible::Name).trimmed().isEmpty()) << Named(widget);
        }
    });
    EXPECT_GE(looked, 3);
}

INSTANTIATE_TEST_SUITE_P(Dialogs, DialogNames, testing::ValuesIn(DialogCases), CaseName::ByName());

// ---- Language changes -----------------------------------------------------

namespace
{
// A stand-in catalogue for the game's own texts: each comes back marked and
// about 40 % longer, as German or Russian texts are. Qt's own texts stay.
class TLongerTranslator : public QTranslator
{
public:
    // A QTranslator with no file loaded counts as empty, and installTranslator would then return
    // false and announce no language change.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        // A null string means "no translation here", so the source text stands. Contexts are class
        // names, and those beginning with Q are taken to be Qt's own.
        if (!context || context[0] == 'Q' || !source || !*source)
            return QString();
        return Marked(QString::fromUtf8(source));
    }
    static QString Marked(const QString &text)
    {
        static const QString filler = QStringLiteral("ÄÖÜßéçñ");
        QString longer;
        // Adds two fifths of the length, rounded up: "Close" has 5 characters, (5 * 2 + 4) / 5 =
        // 2, giving «CloseÄÖ». The seven filler letters repeat for longer texts.
        for (qsizetype i = 0; i < (text.size() * 2 + 4) / 5; ++i)
            longer += filler[i % filler.size()];
        return QStringLiteral("«") + text + longer + QStringLiteral("»");
    }
    // Looks at the opening mark alone, so a text whose placeholders were filled in after
    // translation still counts.
    static bool IsMarked(const QString &text) { return text.startsWith(QStringLiteral("«")); }
};

// With QUILORA_ALBUM_DIR set, keeps the picture there for people to look at,
// as dialog_palette_ratio.png.
void KeepInAlbum(const QImage &shot, const char *dialog, const char *palette)
{
    const QString album = qEnvironmentVariable("QUILORA_ALBUM_DIR");
    if (album.isEmpty())
        return;
    QDir().mkpath(album);
    // The About dialog under the dark palette at ratio 1 becomes About_dark_1x.png. The ratio is
    // rounded, so 1.5 is filed as 2x.
    const QString file = QStringLiteral("%1/%2_%3_%4x.png")
                             .arg(album, QString::fromLatin1(dialog), QString::fromLatin1(palette))
                             .arg(qRound(shot.devicePixelRatio()));
    EXPECT_TRUE(shot.save(file)) << file.toStdString();
}

// Installing or removing a catalogue posts the windows a LanguageChange.
void Deliver()
{
    // The second pass handles whatever the windows posted while they dealt with the first, such as
    // layout requests.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// Texts that are names or addresses, or that show a command's caption, which
// the command's owner translates.
bool Untranslated(const QString &key)
{
    // The keys have the form that StaticTexts builds, object name, dot, kind of text. Renaming one
    // of these widgets means changing its key here too, or the language test will demand a
    // translation of it.
    static const QStringList keys{
        QStringLiteral("ProgramNameLabel.text"),
        QStringLiteral("WebLabel.text"),
        QStringLiteral("WebLabel.toolTip"),
        QStringLiteral("MailLabel.text"),
        QStringLiteral("MailLabel.toolTip"),
        QStringLiteral("SaveOnDiskCheckBox.text"),
        QStringLiteral("SendByEMailCheckBox.text"),
        QStringLiteral("ShowAtStartCheckBox.text"),
        // Results: a time, or a puzzle's name with its translated result.
        QStringLiteral("TimeValue.text"),
        QStringLiteral("BestValue.text"),
        QStringLiteral("LastValue.text"),
    };
    return keys.contains(key);
}

// Every static text the dialog shows or tells a screen reader, by where it sits.
QMap<QString, QString> StaticTexts(QDialog &dialog)
{
    QMap<QString, QString> texts;
    texts.insert(QStringLiteral("window.title"), dialog.windowTitle());
    int unnamed = 0;
    for (QWidget *widget : dialog.findChildren<QWidget *>()) {
        // Unnamed widgets are numbered in the order findChildren returns them. The numbers match
        // between two calls only while the dialog keeps the same children in the same order.
        const QString name =
            widget->objectName().isEmpty() ? QStringLiteral("#%1").arg(++unnamed) : widget->objectName();
        const auto add = [&](const char *what, const QString &text) {
            // Empty texts are left out, so a text that appears or vanishes with a language change
            // shows up as a difference in the keys.
            if (!text.isEmpty())
                texts.insert(name + QLatin1Char('.') + QLatin1String(what), text);
        };
        if (const auto *label = qobject_cast<QLabel *>(widget))
            add("text", label->text());
        if (const auto *button = qobject_cast<QAbstractButton *>(widget))
            add("text", button->text());
        add("toolTip", widget->toolTip());
        add("accessibleName", widget->accessibleName());
        add("accessibleDescription", widget->accessibleDescription());
        // Column titles come from the model and not from a widget, so each gets a key by its
        // number, such as RxDBGrid.title0.
        if (const auto *table = qobject_cast<QTableView *>(widget))
            for (int column = 0; column < table->model()->columnCount(); ++column)
                add(qPrintable(QStringLiteral("title%1").arg(column)),
                    table->model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString());
    }
    return texts;
}

// Longer texts must not be cut: every caption gets the room it asks for.
void ExpectRoomForTexts(QDialog &dialog)
{
    for (QWidget *widget : dialog.findChildren<QWidget *>()) {
        if (!widget->isVisible())
            continue;
        const auto *label = qobject_cast<QLabel *>(widget);
        if (label && !label->text().isEmpty()) {
            // A wrapping label may be narrower than its text, so what counts is whether it is tall
            // enough for the width it got; other labels need their full width.
            if (label->wordWrap()) {
                EXPECT_GE(label->height(), label->heightForWidth(label->width())) << Named(widget);
            } else {
                EXPECT_GE(label->width(), label->sizeHint().width()) << Named(widget);
            }
        }
        if (qobject_cast<QAbstractButton *>(widget)) {
            EXPECT_GE(widget->width(), widget->sizeHint().width()) << Named(widget);
        }
        if (const auto *table = qobject_cast<QTableView *>(widget)) {
            const QHeaderView *titles = table->horizontalHeader();
            // Two conditions together: each column is wide enough for its own title, and all
            // columns side by side still fit the viewport.
            for (int column = 0; column < titles->count(); ++column)
                EXPECT_GE(titles->sectionSize(column), titles->sectionSizeHint(column)) << "column " << column;
            // Every title in sight, without scrolling sideways.
            EXPECT_LE(titles->length(), table->viewport()->width());
        }
    }
}
} // namespace

using DialogLanguage = DialogScreens;

TEST_P(DialogLanguage, EveryTextFollowsALanguageChangeAtOnceAndBack)
{
    const char *name = GetParam().Name;
    Show([name](QDialog &dialog) {
        const QMap<QString, QString> english = StaticTexts(dialog);
        // The window title is always entered, even when empty, so at least two more texts are
        // needed; this keeps the loop below from passing with nothing to check.
        ASSERT_GE(english.size(), 3);
        TLongerTranslator longer;
        ASSERT_TRUE(QCoreApplication::installTranslator(&longer));
        Deliver();
        const QMap<QString, QString> translated = StaticTexts(dialog);
        for (auto it = english.cbegin(); it != english.cend(); ++it) {
            if (Untranslated(it.key()))
                continue;
            // A key missing after the change yields an empty string, which is not marked, so a
            // lost text fails here as well.
            EXPECT_TRUE(TLongerTranslator::IsMarked(translated.value(it.key())))
                << it.key().toStdString() << ": " << translated.value(it.key()).toStdString();
        }
        EXPECT_EQ(translated.keys(), english.keys());
        // The window grows with the longer texts by itself instead of cutting them.
        QCoreApplication::processEvents();
        ExpectRoomForTexts(dialog);
        KeepInAlbum(dialog.grab().toImage(), name, "longer");
        // Taken out while the translator is still alive and the dialog still open, so the dialog
        // itself has to find its way back to the first texts.
        QCoreApplication::removeTranslator(&longer);
        Deliver();
        // The state's own texts (the browser's mode, the description's
        // mode, the counted caption) come back as they were.
        EXPECT_EQ(StaticTexts(dialog), english);
    });
}

INSTANTIATE_TEST_SUITE_P(Dialogs, DialogLanguage, testing::ValuesIn(DialogCases), CaseName::ByName());

TEST(BrowserLanguage, TheColumnTitlesAreRepaintedAfterALanguageChange)
{
    TOpenForm form;
    QSignalSpy titles(form.RxDBGrid->model(), &QAbstractItemModel::headerDataChanged);
    // The event is sent straight to the form and handled before sendEvent returns, so neither a
    // translator nor an event loop is needed.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&form, &change);
    ASSERT_EQ(titles.count(), 1);
    EXPECT_EQ(titles[0][0].value<Qt::Orientation>(), Qt::Horizontal);
    EXPECT_EQ(titles[0][1].toInt(), 0);
    // One signal covers the whole header, from column 0 to the last field; a narrower range would
    // leave old titles on the screen.
    EXPECT_EQ(titles[0][2].toInt(), TPuzzleTable::FieldCount - 1);
}

TEST(AboutLanguage, SaysHelpIsInEnglishOnlyInEveryOtherLanguage)
{
    TAboutForm form;
    const auto changeTo = [&form](const char *code) {
        ApplyLanguage(QString::fromLatin1(code));
        // Sent here too, in case no catalogue was there to install.
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(&form, &change);
    };
    // The form is never shown, so isVisible would be false throughout. isVisibleTo tells whether
    // the label would appear if the form were shown.
    EXPECT_FALSE(form.HelpLanguageLabel->isVisibleTo(&form));
    changeTo("de");
    EXPECT_TRUE(form.HelpLanguageLabel->isVisibleTo(&form));
    EXPECT_FALSE(form.HelpLanguageLabel->text().isEmpty());
    // Going back to English tests the way back and also leaves the application in English for the
    // tests that follow.
    changeTo("en");
    EXPECT_FALSE(form.HelpLanguageLabel->isVisibleTo(&form));
    EXPECT_EQ(form.HelpLanguageLabel->text(), QStringLiteral("Help is available in English only."));
}

// ---- Light and dark -------------------------------------------------------

namespace
{
QPalette DarkPalette()
{
    // This constructor derives the roles not named below, such as the light and dark edges, from
    // the button and window colours.
    QPalette dark(QColor(58, 58, 62), QColor(45, 45, 48)); // button, window
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        dark.setColor(group, QPalette::WindowText, QColor(236, 232, 224));
        dark.setColor(group, QPalette::Base, QColor(30, 30, 32));
        dark.setColor(group, QPalette::AlternateBase, QColor(50, 50, 54));
        dark.setColor(group, QPalette::Text, QColor(236, 232, 224));
        dark.setColor(group, QPalette::ButtonText, QColor(236, 232, 224));
        dark.setColor(group, QPalette::Highlight, QColor(64, 128, 200));
        dark.setColor(group, QPalette::HighlightedText, Qt::white);
        dark.setColor(group, QPalette::Link, QColor(120, 180, 255));
        dark.setColor(group, QPalette::ToolTipBase, QColor(58, 58, 62));
        dark.setColor(group, QPalette::ToolTipText, QColor(236, 232, 224));
    }
    // Disabled controls recede but stay legible.
    dark.setColor(QPalette::Disabled, QPalette::Base, QColor(45, 45, 48));
    dark.setColor(QPalette::Disabled, QPalette::Button, QColor(52, 52, 56));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(QPalette::Disabled, role, QColor(150, 148, 144));
    return dark;
}

struct TPaletteCase {
    const char *Name;
    // A function, so the palette is made when it is needed: the light one asks the style that
    // TPaletteScope has just set.
    QPalette (*Make)();
};

const TPaletteCase Palettes[] = {
    {"light", [] { return QApplication::style()->standardPalette(); }},
    {"dark", DarkPalette},
};

// The colour drawn most in a picture: the background.
QRgb Commonest(const QImage &image)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb best = 0;
    // Starts below any real count, so the first colour is taken; an image without pixels returns
    // 0.
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            best = it.key();
            most = it.value();
        }
    return best;
}

// How the text drawn in a part of the window stands out from what is behind
// it: the pixel that stands out most against the background.
double DrawnContrast(const QImage &window, const QRect &part)
{
    const QImage piece = window.copy(part).convertToFormat(QImage::Format_RGB32);
    const QColor background = QColor::fromRgb(Commonest(piece));
    double best = 1;
    // Smoothed letters have many pale edge pixels, so the strongest pixel stands for the ink. An
    // empty piece keeps the starting value of 1.
    for (int y = 0; y < piece.height(); ++y)
        for (int x = 0; x < piece.width(); ++x)
            best = std::max(best, ContrastRatio(QColor::fromRgb(piece.pixel(x, y)), background));
    return best;
}

// The text and background roles a widget paints its text with.
struct TRolePair {
    const char *Name;
    QPalette::ColorRole Text, Background;
};

// A table gives two pairs, as its titles are painted like buttons. Kinds not listed give an empty
// list, and the caller's loop over roles then does nothing.
QList<TRolePair> RolesOf(const QWidget *widget)
{
    if (qobject_cast<const QAbstractButton *>(widget))
        return {{"button", QPalette::ButtonText, QPalette::Button}};
    if (qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QPlainTextEdit *>(widget))
        return {{"field", QPalette::Text, QPalette::Base}};
    if (qobject_cast<const QTableView *>(widget))
        return {{"cell", QPalette::Text, QPalette::Base}, {"title", QPalette::ButtonText, QPalette::Button}};
    if (qobject_cast<const QLabel *>(widget))
        return {{"label", QPalette::WindowText, QPalette::Window}};
    return {};
}

// Sets style and palette for as long as it lives. Both old values are read in the initialiser
// list, before the body changes them. The old style is kept by name, because setStyle deletes the
// style object it replaces.
class TPaletteScope
{
public:
    explicit TPaletteScope(const TPaletteCase &palette)
        : FStyle(QApplication::style()->name()), FPalette(QApplication::palette())
    {
        // The style goes first: the light palette is read from the current style, and a palette
        // set earlier could be changed by the new style.
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(palette.Make());
    }
    ~TPaletteScope()
    {
        QApplication::setStyle(QStyleFactory::create(FStyle));
        QApplication::setPalette(FPalette);
    }

private:
    QString FStyle;
    QPalette FPalette;
};
} // namespace

class DialogAlbum : public DialogScreens
{
};

TEST_P(DialogAlbum, EveryTextIsReadableUnderALightAndADarkPalette)
{
    for (const TPaletteCase &palette : Palettes) {
        SCOPED_TRACE(palette.Name);
        // In force before Show builds the dialog, so the form is created under this palette, and
        // undone at the end of each turn of the loop.
        TPaletteScope scope(palette);
        const char *name = GetParam().Name;
        Show([&palette, name](QDialog &dialog) {
            QCoreApplication::processEvents();
            const QImage shot = dialog.grab().toImage();
            // The grabbed image counts device pixels and widgets count logical ones. At ratio 2 a
            // label at (10, 20) of size 100 by 16 is found at (20, 40) with 200 by 32.
            const qreal ratio = shot.devicePixelRatio();
            KeepInAlbum(shot, name, palette.Name);
            for (QWidget *widget : dialog.findChildren<QWidget *>()) {
                if (!widget->isVisible() || !widget->isEnabled())
                    continue; // disabled controls are meant to recede
                // Both groups are checked, as a window without the focus paints with the inactive
                // colours.
                for (const TRolePair &roles : RolesOf(widget))
                    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
                        EXPECT_GE(ContrastRatio(widget->palette().color(group, roles.Text),
                                                widget->palette().color(group, roles.Background)),
                                  ReadableContrast)
                            << Named(widget) << " " << roles.Name;
                if (const auto *table = qobject_cast<QTableView *>(widget)) {
                    // The cursor row and the rows chosen for a gift have colours of their own.
                    const QItemSelectionModel *marks = table->selectionModel();
                    for (int row = 0; row < table->model()->rowCount(); ++row) {
                        if (row != table->currentIndex().row() && !marks->isRowSelected(row, QModelIndex()))
                            continue;
                        const QRect cell = table->visualRect(table->model()->index(row, 0));
                        // visualRect answers in the viewport's coordinates, so the corner is
                        // mapped to the dialog before it is scaled to the picture.
                        const QRect part(table->viewport()->mapTo(&dialog, cell.topLeft()) * ratio,
                                         cell.size() * ratio);
                        EXPECT_GE(DrawnContrast(shot, part), ReadableContrast) << "row " << row;
                    }
                }
                // What labels really draw, links included: no colour of their own
                // may go against the palette.
                const auto *label = qobject_cast<QLabel *>(widget);
                // Labels that hold only a picture have no text and are passed over.
                if (label && !label->text().isEmpty()) {
                    const QRect part(widget->mapTo(&dialog, QPoint(0, 0)) * ratio, widget->size() * ratio);
                    EXPECT_GE(DrawnContrast(shot, part), ReadableContrast) << Named(widget);
                }
            }
        });
    }
}

INSTANTIATE_TEST_SUITE_P(Dialogs, DialogAlbum, testing::ValuesIn(DialogCases), CaseName::ByName());

TEST(AboutLinks, TakeTheirColourFromThePalette)
{
    TAboutForm form;
    // A colour written into the link's rich text would override the palette's Link role and stay
    // the same under a dark style.
    for (QLabel *link : {form.WebLabel, form.MailLabel})
        EXPECT_FALSE(link->text().contains(QStringLiteral("color"), Qt::CaseInsensitive)) << Named(link);
    const QPalette dark = DarkPalette();
    EXPECT_GE(ContrastRatio(dark.color(QPalette::Link), dark.color(QPalette::Window)), ReadableContrast);
}
