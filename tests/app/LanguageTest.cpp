/*
 * Checks that the interface language can be changed while the program runs, is remembered, and is
 * chosen from the locale when the player has not picked one. The window tests trigger the entries
 * of the language menu, let posted events run, and compare menus, messages, the status line and
 * the victory panel with the expected texts. Many of those are read from the catalogue by a
 * separate translator, so the game's own lookup is not used to check itself. Language, language
 * file and default locale belong to the whole process, so each fixture puts back what its tests
 * change.
 */
#include "MainTestSupport.h"

#include "app/QLLanguage.h"
#include "app/QLVictoryPanel.h"
#include "common/LangChanger.h"
#include "tests/support/CaseName.h"

#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QTranslator>

namespace
{
// What the shipped catalogue of a language says for a text, read straight
// from the catalogue rather than through the game.
QString Catalogue(const QString &code, const char *context, const char *text)
{
    // This translator is never installed, so the result does not depend on the language in use. A
    // catalogue that does not load and a text it lacks both give an empty string, which is why
    // callers first assert that important texts are not empty.
    QTranslator translator;
    if (!translator.load(CataloguePath(code)))
        return QString();
    return translator.translate(context, text);
}

class LanguageTest : public MainWindowTest
{
protected:
    void TearDown() override
    {
        // The window goes first; then the language file is dropped and English applied, so that
        // the next test does not start with this one's texts.
        MainWindowTest::TearDown();
        LangChanger().SetLangFile(QString());
        ApplyLanguage(QStringLiteral("en"));
    }
    void Choose(const char *code)
    {
        // Menu actions are found by name: "de" looks for Language_de.
        QAction *action = Form->findChild<QAction *>(QStringLiteral("Language_") + QLatin1String(code));
        ASSERT_TRUE(action) << code;
        action->trigger();
        // The windows hear of the new catalogue through posted events.
        Idle();
        // A second round handles events that were posted while the first was being handled.
        Idle();
    }
    QString PuzzleMenu() const { return Form->menuBar()->actions().at(0)->text(); }
    // Brings up a real question to see its caption. It needs the puzzle "P" in the library, and
    // the answer No keeps it there for the next call. Clearing the list first makes sure that the
    // caption is from this call; no message at all gives an empty string.
    QString DeleteQuestionTitle()
    {
        Fake.Shown.clear();
        Fake.Answers << QMessageBox::No;
        Form->DeletePuzzle(QStringLiteral("P"), true);
        return Fake.Shown.isEmpty() ? QString() : Fake.Shown.last().Caption;
    }
};
} // namespace

TEST_F(LanguageTest, SwitchingRetranslatesMenusAndMessagesAtOnceAndIsKept)
{
    MakeLibraryPuzzle(Folder, QStringLiteral("P"), 2, 2);
    Start();
    const QString germanMenu = Catalogue(QStringLiteral("de"), "TQuiloraMainForm", "&Puzzle");
    const QString germanConfirm = Catalogue(QStringLiteral("de"), "TMessages", "Confirm");
    ASSERT_FALSE(germanMenu.isEmpty());
    ASSERT_FALSE(germanConfirm.isEmpty());
    // If both languages had the same word, the checks below could not tell whether the switch had
    // worked.
    ASSERT_NE(germanConfirm, QStringLiteral("Confirm"));

    EXPECT_EQ(PuzzleMenu(), QStringLiteral("&Puzzle"));
    Choose("de");
    EXPECT_EQ(CurrentLanguage(), QStringLiteral("de"));
    EXPECT_EQ(PuzzleMenu(), germanMenu);
    EXPECT_EQ(A("NewAction")->text(), Catalogue(QStringLiteral("de"), "TQuiloraMainForm", "&New..."));
    EXPECT_EQ(DeleteQuestionTitle(), germanConfirm);
    EXPECT_TRUE(Form->findChild<QAction *>(QStringLiteral("Language_de"))->isChecked());

    Choose("en");
    EXPECT_EQ(PuzzleMenu(), QStringLiteral("&Puzzle"));
    EXPECT_EQ(DeleteQuestionTitle(), QStringLiteral("Confirm"));

    // The choice is the player's: a new start speaks it again.
    Choose("de");
    Form->close();
    Form.reset();
    // English is applied between the two windows, so German in the second one can only come from
    // the stored choice.
    ApplyLanguage(QStringLiteral("en"));
    Start();
    EXPECT_EQ(PuzzleMenu(), germanMenu);
}

TEST_F(LanguageTest, TheLanguageFileStillWinsOverTheShippedCatalogue)
{
    MakeLibraryPuzzle(Folder, QStringLiteral("P"), 2, 2);
    Folder.Write(QStringLiteral("lang.ini"), "[Messages]\r\nConfirm=Wirklich?\r\n");
    // Named in the settings, found beside them.
    Folder.Write(QStringLiteral("quilora.INI"),
                 "[TQuiloraMainForm]\r\nShowAtStartAction_Checked=False\r\nLangFile=lang.ini\r\n");
    Start();
    // The settings hold just the file's name; the path in use is the one in the settings' own
    // folder.
    EXPECT_EQ(LangChanger().LangFile(), Folder.Path(QStringLiteral("lang.ini")));
    Choose("de");
    // The German catalogue has its own word for this caption, so seeing the file's word shows
    // which of the two comes first.
    EXPECT_EQ(DeleteQuestionTitle(), QStringLiteral("Wirklich?"));
    // Texts the file leaves out still come from the catalogue.
    EXPECT_EQ(TMessages::Translate("Information"), Catalogue(QStringLiteral("de"), "TMessages", "Information"));
}

TEST_F(LanguageTest, TheVictoryPanelOfAShortWindowIsLaidOutAnewForTheNewLanguage)
{
    // Two moves from home at the start, played from one move away: a win
    // under par, whose line is the panel's longest.
    MakeLibraryPuzzle(Folder, QStringLiteral("P"), 2, 3, [](TBody &body) {
        // Row 1 is shifted right by one, then column 3 down by one, which makes the par 2.
        body.Shift(BoardPoint(1, 1), BoardPoint(2, 1));
        body.Shift(BoardPoint(3, 1), BoardPoint(3, 2));
    });
    Start();
    ASSERT_EQ(Form->Par(), 2);
    // At the smallest size the panel has the least room, so a layout left over from the former
    // language would show.
    Form->resize(Form->minimumSize());
    // The board is changed directly, past the game's own moves, so the par stays at the 2 found at
    // the start. One move then wins, one under par.
    Form->Puzzle()->Body.ResetToHome();
    Form->Puzzle()->Body.Shift(BoardPoint(1, 1), BoardPoint(2, 1));
    Form->Puzzle()->Cursor = BoardPoint(1, 1);
    // Shift+Left turns the cursor's row back by one and so undoes the shift just made. The key
    // goes to the focused widget as a typed one would, or to the window if nothing has the focus.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : Form.get(), Qt::Key_Left,
                    Qt::ShiftModifier);
    Idle();
    ASSERT_TRUE(Form->VictoryPanel()->isVisible());
    ASSERT_TRUE(Form->VictoryPanel()->Text().contains(QStringLiteral("Under par by 1 move")));
    const auto centred = [this] {
        // QRect::center() gives whole pixels, so two centred rectangles of odd and even width may
        // differ by one.
        return std::abs(Form->VictoryPanel()->geometry().center().x() -
                        Form->BoardArea()->contentsRect().center().x()) <= 1;
    };
    EXPECT_TRUE(VictoryPanelWhole(*Form));
    EXPECT_TRUE(centred());

    Choose("ru");
    // Asserted before the layout is checked, so that the measurements are known to be of the
    // Russian text.
    ASSERT_TRUE(Form->VictoryPanel()->Text().contains(QStringLiteral("\u043C\u0435\u043D\u044C\u0448\u0435")))
        << Form->VictoryPanel()->Text().toStdString();
    EXPECT_TRUE(VictoryPanelWhole(*Form));
    EXPECT_TRUE(centred());
}

TEST_F(LanguageTest, AWinIsToldInTheLanguageChosenAfterIt)
{
    // One move from home: the first row stands one place right.
    MakeLibraryPuzzle(Folder, QStringLiteral("P"), 2, 3,
                      [](TBody &body) { body.Shift(BoardPoint(1, 1), BoardPoint(2, 1)); });
    Start();
    Form->Puzzle()->Cursor = BoardPoint(1, 1);
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : Form.get(), Qt::Key_Left,
                    Qt::ShiftModifier);
    Idle();
    ASSERT_TRUE(Form->Puzzle()->Solved);
    // The solving time stands between the two parts checked here. It varies from run to run, so
    // only the start and the end are compared with fixed texts.
    const QString english = Form->PlayStatus()->text();
    ASSERT_TRUE(english.startsWith(QStringLiteral("Solved in 1 move, "))) << english.toStdString();
    ASSERT_TRUE(english.endsWith(QStringLiteral(", par 1"))) << english.toStdString();

    // In words a player of the language reads, with the par named as the library names it.
    Choose("de");
    const QString german = Form->PlayStatus()->text();
    EXPECT_TRUE(german.startsWith(QStringLiteral("Gel\u00F6st: 1 Zug, "))) << german.toStdString();
    EXPECT_TRUE(german.endsWith(QStringLiteral(", Par 1"))) << german.toStdString();
    // The line breaks on both sides make this match a whole line of the panel. One move at par 1
    // also gives the line for par reached.
    EXPECT_TRUE(Form->VictoryPanel()->Text().contains(QStringLiteral("\nPar: 1\n")))
        << Form->VictoryPanel()->Text().toStdString();
    EXPECT_TRUE(Form->VictoryPanel()->Text().contains(QStringLiteral("\nPar erreicht\n")))
        << Form->VictoryPanel()->Text().toStdString();

    Choose("en");
    // Equal to the very first text, time included: a change of language rewrites the words but
    // must not alter the result of the win.
    EXPECT_EQ(Form->PlayStatus()->text(), english);
}

TEST_F(LanguageTest, TheMenuNamesEachLanguageInItselfAndMarksTheSystemDefaultFirst)
{
    Start();
    QMenu *menu = Form->findChild<QMenu *>(QStringLiteral("LanguageMenu"));
    ASSERT_TRUE(menu);
    QStringList names;
    for (const QAction *action : menu->actions())
        if (!action->isSeparator())
            names << action->text();
    // The names stay the same whatever language is in use, so a player can find their own even
    // when the rest of the menu is unreadable to them. The order counts too, as the lists are
    // compared element by element.
    EXPECT_EQ(names, QStringList({QStringLiteral("System default"), QStringLiteral("English"),
                                  QStringLiteral("Deutsch"), QStringLiteral("Fran\u00E7ais"),
                                  QStringLiteral("Espa\u00F1ol"), QStringLiteral("Portugu\u00EAs (Brasil)"),
                                  QStringLiteral("\u0420\u0443\u0441\u0441\u043A\u0438\u0439")}));
    EXPECT_TRUE(menu->actions().first()->isChecked());
}

namespace
{
struct TLocaleCase : CaseName::TCase {
    // The system locale to pretend, and below it the code of the catalogue that must be chosen for
    // it.
    const char *Locale;
    const char *Expected;
};

// Needs no main window, since choosing the language is a plain function call.
class LocaleLanguages : public testing::TestWithParam<TLocaleCase>
{
protected:
    void TearDown() override
    {
        // The default locale is shared by the process, so it is set back to a fixed one and
        // English is applied for the tests that follow.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        ApplyLanguage(QStringLiteral("en"));
    }
};
} // namespace

// On a first start the locale chooses; a language the game does not ship falls back to English.
TEST_P(LocaleLanguages, PickTheShippedCatalogue)
{
    // Must come before ApplyLanguage, which looks at the default locale when it is given no
    // language.
    QLocale::setDefault(QLocale(QString::fromLatin1(GetParam().Locale)));
    EXPECT_EQ(ApplyLanguage(QString()), QString::fromLatin1(GetParam().Expected));
    EXPECT_EQ(CurrentLanguage(), QString::fromLatin1(GetParam().Expected));
}

// A country without its own catalogue gets that of its language: de_AT gives de, and pt_PT gives
// pt_BR although the countries differ. Only ja_JP has no catalogue for its language and ends at
// en.
INSTANTIATE_TEST_SUITE_P(
    Locales, LocaleLanguages,
    testing::Values(TLocaleCase{{"German"}, "de_DE", "de"}, TLocaleCase{{"AustrianGerman"}, "de_AT", "de"},
                    TLocaleCase{{"CanadianFrench"}, "fr_CA", "fr"}, TLocaleCase{{"Mexican"}, "es_MX", "es"},
                    TLocaleCase{{"Brazilian"}, "pt_BR", "pt_BR"}, TLocaleCase{{"EuropeanPortuguese"}, "pt_PT", "pt_BR"},
                    TLocaleCase{{"Russian"}, "ru_RU", "ru"}, TLocaleCase{{"British"}, "en_GB", "en"},
                    TLocaleCase{{"Japanese"}, "ja_JP", "en"}),
    CaseName::ByName());
