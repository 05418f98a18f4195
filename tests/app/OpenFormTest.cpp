#include "app/Prompts.h"
#include "app/QLOpen.h"
#include "app/QLOpenTable.h"
#include "app/QLPlayRecord.h"
#include "app/QLSettings.h"
#include "common/QLError.h"
#include "common/QLPaths.h"
#include "storage/PuzzleFixtures.h"
#include "storage/QLLibrary.h"
#include "support/TestFolder.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace
{

// Answers the browser's messages and remembers them.
class TBrowserPrompts : public TPrompts
{
public:
    // One entry for each Message call, in call order. The parent widget and the buttons offered
    // are not kept, so tests can check the wording and icon but not the choice of buttons.
    struct TShown {
        QString Caption;
        QString Text;
        QMessageBox::Icon Icon;
    };
    QList<TShown> Shown;
    QList<QMessageBox::StandardButton> Answers; // in order; the default button when none is left

    // A queued answer is returned without checking that its button was among those offered, so a
    // test has to queue a button the caller understands.
    QMessageBox::StandardButton Message(QWidget *, const QString &caption, const QString &text, QMessageBox::Icon icon,
                                        QMessageBox::StandardButtons,
                                        QMessageBox::StandardButton defaultButton) override
    {
        Shown.append({caption, text, icon});
        return Answers.isEmpty() ? defaultButton : Answers.takeFirst();
    }
    // Both file choosers return a null string, which is also what a cancelled QFileDialog gives.
    QString OpenFileName(QWidget *, const QString &, const QString &, const QString &) override { return {}; }
    QString SaveFileName(QWidget *, const QString &, const QString &, const QString &) override { return {}; }
};

// One request to delete, as the form passed it to the callback. The defaulted comparison lets a
// whole list of calls be checked with a single EXPECT_EQ.
struct TDeleteCall {
    QString Name;
    bool Ask;
    bool operator==(const TDeleteCall &) const = default;
};

// Owns everything a browser test touches. Steps passed to OnEachShow capture locals of the test by
// reference, so the Select calls that run them have to be made before those locals go out of
// scope.
class OpenFormTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The settings file and the prompts are replaced before the form is made, so neither its
        // construction nor its first showing can reach the user's own settings or open a real
        // message box.
        SetSettingsFileName(Settings.filePath(QStringLiteral("quilora.INI")));
        SetPrompts(&Prompts);
        Form = std::make_unique<TOpenForm>();
        // Stands in for the main window: a question answered "No" keeps the puzzle.
        Form->DeletePuzzle = [this](const QString &name, bool ask) {
            // Recorded before the answer is looked at, so a deletion that was asked about and
            // refused still appears in Deletes.
            Deletes.append({name, ask});
            if (ask && !AnswerYes)
                return false;
            // The file has to be gone before true is returned, since true tells the form that the
            // deletion took place. With ask false, AnswerYes has no say.
            QFile::remove(PuzzleFileName(name));
            return true;
        };
    }
    void TearDown() override
    {
        // The form goes first, while the test's prompts and settings file are still in place.
        // Hiding a form writes its placement, and that must land in the temporary folder.
        Form.reset();
        SetPrompts(nullptr);
        SetSettingsFileName(QString());
    }

    // Status is stored as two flags, not as one value: psSolved sets only Solved, psFresh sets
    // only Fresh, and psUnsolved leaves both false. With solvedAndFresh both are set whatever the
    // status says, which is how the listing test gets a puzzle that could count as either.
    void Make(const QString &name, TPuzzleStatus status = psFresh, bool solvedAndFresh = false)
    {
        auto made = SavedPuzzle(Folder, name, 120, 80, {name + QStringLiteral(" line 1"), QStringLiteral("line 2")});
        made->Puzzle->Solved = status == psSolved || solvedAndFresh;
        made->Puzzle->Fresh = status == psFresh || solvedAndFresh;
        // The flags were changed on the object in memory. Without this save the browser, which
        // lists the library folder, would not see them.
        made->Puzzle->SaveToFile();
    }
    void MakeAll(const QStringList &names)
    {
        for (const QString &name : names)
            Make(name);
    }

    // Each step runs on one showing of the modal browser and must close it.
    void OnEachShow(std::vector<std::function<void()>> steps)
    {
        // Shared with the timer's lambda, because the steps run long after this function has
        // returned.
        auto queue = std::make_shared<std::deque<std::function<void()>>>(steps.begin(), steps.end());
        // The form owns the timer, so steps left over when a test fails early are dropped with the
        // form and cannot fire on a deleted one.
        auto *timer = new QTimer(Form.get());
        // A zero interval fires as soon as the event loop has nothing else to do. The modal form
        // runs a loop of its own, so the timer also fires while the Select call is blocking.
        timer->setInterval(0);
        QObject::connect(timer, &QTimer::timeout, timer, [this, queue, timer] {
            // Between two showings the timer may still tick; returning here leaves the next step
            // in the queue until the form is up again.
            if (!Form->isVisible())
                return;
            // Rejecting the form ends its modal loop. Without that, an unexpected extra showing
            // would hang the test instead of failing it.
            if (queue->empty()) {
                ADD_FAILURE() << "the browser was shown once more than expected";
                Form->reject();
                return;
            }
            // Taken off the queue before it runs, so an event loop turned inside the step cannot
            // start the same step twice.
            const std::function<void()> step = queue->front();
            queue->pop_front();
            if (queue->empty())
                timer->deleteLater(); // later showings belong to other steps
            step();
            // If the form stayed open, the next step would run on this same showing and the steps
            // after it would be out of line with the Select calls. Closing it here keeps them
            // paired and lets the test go on to report.
            if (Form->isVisible()) {
                ADD_FAILURE() << "a step left the browser open";
                Form->reject();
            }
        });
        timer->start();
    }

    // For tests that click without needing a Select result. The wait matters because mouse
    // positions are taken from the laid-out grid. A failed ASSERT in here only leaves this helper;
    // the calling test carries on.
    void ShowModeless()
    {
        Form->FillFromLibrary();
        Form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
    }

    // Names in the order now displayed, so the result changes after a sort and not only after a
    // fill.
    QStringList Rows() const
    {
        QStringList names;
        for (int row = 0; row < Form->RowCount(); ++row)
            names << Form->NameAt(row);
        return names;
    }
    QString Cell(int row, int column) const { return Form->RxDBGrid->model()->index(row, column).data().toString(); }
    // Clicks the middle of the title, away from the edges where a press could start a column
    // resize. With the first two columns 210 and 89 wide and no scrolling, column 1 is hit at x =
    // 210 + 44 = 254.
    void ClickTitle(int column)
    {
        QHeaderView *titles = Form->RxDBGrid->horizontalHeader();
        const QPoint at(titles->sectionViewportPosition(column) + titles->sectionSize(column) / 2,
                        titles->height() / 2);
        QTest::mouseClick(titles->viewport(), Qt::LeftButton, {}, at);
    }
    // Aims at the first column of the row. The row has to be scrolled into view, as the click goes
    // to a point in the viewport.
    void ClickRow(int row, Qt::KeyboardModifiers modifiers = {})
    {
        const QRect cell = Form->RxDBGrid->visualRect(Form->RxDBGrid->model()->index(row, 0));
        QTest::mouseClick(Form->RxDBGrid->viewport(), Qt::LeftButton, modifiers, cell.center());
    }
    // Gives -1 for a name that is not listed. The comparison is case sensitive, unlike the form's
    // own Locate.
    int RowOf(const QString &name) const { return int(Rows().indexOf(name)); }
    QString GiftCaption(int count) const
    {
        return QStringLiteral("Puzzle(s) selected for gift: ") + QString::number(count);
    }

    TTestFolder Folder;
    QTemporaryDir Settings;
    TBrowserPrompts Prompts;
    std::unique_ptr<TOpenForm> Form;
    // Each call of the delete callback in order, refused ones included.
    QList<TDeleteCall> Deletes;
    // The answer to a deletion that asks first; a test may change it between key presses within
    // one step.
    bool AnswerYes = true;
};

// With no rows both cursor markers are true at once and the current name and version fall back to
// empty and 0. OK can still be pressed, but neither Select call may report success without a
// puzzle to return.
TEST_F(OpenFormTest, EmptyLibraryOffersNothing)
{
    Form->FillFromLibrary();
    EXPECT_TRUE(Form->IsEmpty());
    EXPECT_FALSE(Form->DeleteAction->isEnabled());
    EXPECT_FALSE(Form->DeleteBitBtn->isEnabled());
    EXPECT_TRUE(Form->AtBeginning());
    EXPECT_TRUE(Form->AtEnd());
    EXPECT_EQ(Form->CurrentName(), QString());
    EXPECT_EQ(Form->CurrentVersion(), 0);

    // Starts with a text the form would not produce, so an empty box read in the step can be told
    // from a step that never ran.
    QString nameBox = QStringLiteral("unset");
    // The first step serves SelectForOpen and the second SelectForGift; the order has to match the
    // calls below.
    OnEachShow({[&] {
                    nameBox = Form->FileNameEdit->text();
                    QTest::mouseClick(Form->OKBitBtn, Qt::LeftButton);
                },
                [&] { QTest::mouseClick(Form->OKBitBtn, Qt::LeftButton); }});
    EXPECT_FALSE(Form->SelectForOpen());
    EXPECT_EQ(nameBox, QString());
    EXPECT_FALSE(Form->SelectForGift());
    EXPECT_TRUE(Form->SelectedNames().isEmpty());
}

TEST_F(OpenFormTest, RowsShowTheLibraryInListingOrder)
{
    // Made out of order and in mixed case, so the expected order must come from the listing. A
    // plain character comparison would put Both and Charlie before alpha, because capitals sort
    // first.
    Make(QStringLiteral("delta"), psUnsolved);
    Make(QStringLiteral("Both"), psSolved, true);
    Make(QStringLiteral("alpha"), psSolved);
    Make(QStringLiteral("Charlie"), psFresh);
    // Has the puzzle extension but no puzzle in it. It must be left out of the rows without
    // stopping the fill for the others.
    Folder.Write(QStringLiteral("Broken.ql0"), QByteArray("not a puzzle"));
    Form->FillFromLibrary();

    ASSERT_EQ(Rows(), (QStringList{"alpha", "Both", "Charlie", "delta"}));
    const QStringList status = {Cell(0, 1), Cell(1, 1), Cell(2, 1), Cell(3, 1)};
    EXPECT_EQ(status, (QStringList{"Solved", "Solved", "Fresh", "Unsolved"})); // solved wins over fresh
    EXPECT_EQ(Cell(0, 2), QStringLiteral("(2)x(3)"));
    EXPECT_EQ(Cell(0, 3), EffectName(ekDark, false));
    const QStringList titles = {"Name", "Status", "Legend", "Effect"};
    for (int column = 0; column < titles.size(); ++column) {
        EXPECT_EQ(Form->RxDBGrid->model()->headerData(column, Qt::Horizontal).toString(), titles[column]);
        EXPECT_EQ(Form->RxDBGrid->model()->headerData(column, Qt::Horizontal, Qt::TextAlignmentRole).toInt(),
                  int(Qt::AlignCenter));
    }

    // The cursor starts on the first row; thumbnail and description follow it.
    EXPECT_EQ(Form->CurrentName(), QStringLiteral("alpha"));
    EXPECT_EQ(Form->CurrentVersion(), 1);
    EXPECT_TRUE(Form->DeleteAction->isEnabled());
    EXPECT_EQ(Form->DBMemo->toPlainText(), QStringLiteral("alpha line 1\nline 2"));
    const QPixmap thumbnail = Form->DBImage->pixmap();
    EXPECT_FALSE(thumbnail.isNull());
    EXPECT_LE(thumbnail.width(), 294);
    EXPECT_LE(thumbnail.height(), 188);
    // Moves the cursor without any click, which shows that the description follows the cursor
    // itself and not just mouse selection.
    Form->Next();
    EXPECT_EQ(Form->DBMemo->toPlainText(), QStringLiteral("Both line 1\nline 2"));
}

TEST_F(OpenFormTest, EachModeSetsUpTheForm)
{
    MakeAll({"Apple", "Banana"});
    // One row per mode. GridFocus also stands for its opposite: where it is false, the name box
    // must have the focus.
    struct TCase {
        const char *Mode;
        QString Caption;
        QString OK;
        bool Delete, Details, NameEnabled, GridFocus;
    };
    const TCase cases[] = {
        {"open", "Open puzzle", "Open", true, true, false, true},
        {"save", "Save puzzle", "Save", false, false, true, false},
        {"gift", GiftCaption(0), "Create Gift", false, true, false, true},
    };
    // The same form is reused for the three modes, so anything one mode hides, disables or renames
    // has to be set again by the next. Save hides the picture and description, for instance, and
    // gift must bring them back.
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Mode);
        OnEachShow({[&] {
            EXPECT_EQ(Form->windowTitle(), c.Caption);
            EXPECT_EQ(Form->OKBitBtn->text(), c.OK);
            EXPECT_TRUE(Form->OKBitBtn->isDefault());
            EXPECT_EQ(Form->CancelBitBtn->text(), QStringLiteral("Cancel"));
            EXPECT_EQ(Form->DeleteBitBtn->isVisible(), c.Delete);
            EXPECT_EQ(Form->DBImage->isVisible(), c.Details);
            EXPECT_EQ(Form->DBMemo->isVisible(), c.Details);
            EXPECT_EQ(Form->DBMemoLabel->isVisible(), c.Details);
            EXPECT_EQ(Form->FileNameEdit->isEnabled(), c.NameEnabled);
            EXPECT_EQ(Form->focusWidget() == Form->RxDBGrid, c.GridFocus);
            EXPECT_EQ(Form->focusWidget() == Form->FileNameEdit, !c.GridFocus);
            // Fixed, at least as wide as made, and wide enough for every column.
            EXPECT_GE(Form->width(), 584);
            // Equal minimum and maximum make the width fixed, and a scroll bar maximum of 0 means
            // that no column is cut off at that width. Only the height is left for the user to
            // change.
            EXPECT_EQ(Form->minimumWidth(), Form->maximumWidth());
            EXPECT_EQ(Form->RxDBGrid->horizontalScrollBar()->maximum(), 0);
            EXPECT_EQ(Form->minimumHeight(), 332);
            EXPECT_EQ(Form->RxDBGrid->columnWidth(0), 210);
            EXPECT_EQ(Form->RxDBGrid->columnWidth(1), 89);
            EXPECT_GE(Form->RxDBGrid->columnWidth(2), 60); // widened to the legends in the font in use
            QTest::keyClick(Form.get(), Qt::Key_Escape);
        }});
        QString name;
        if (QLatin1String(c.Mode) == QLatin1String("open"))
            EXPECT_FALSE(Form->SelectForOpen());
        else if (QLatin1String(c.Mode) == QLatin1String("save"))
            EXPECT_FALSE(Form->SelectForSave(QStringLiteral("Cherry"), name));
        else
            EXPECT_FALSE(Form->SelectForGift());
    }
}

// Four showings for four SelectForOpen calls. The chosen name is carried from one call to the
// next: Banana by double click, then Down and Enter to Cherry, then the thumbnail, which takes
// Cherry again because nothing moved the cursor.
TEST_F(OpenFormTest, OpenReturnsTheChosenRowAndComesBackToIt)
{
    MakeAll({"Apple", "Banana", "Cherry"});
    OnEachShow({[&] {
                    ClickRow(2);
                    EXPECT_EQ(Form->FileNameEdit->text(), QStringLiteral("Cherry"));
                    // Aims at column 1, so the test also shows that a click outside the name
                    // column chooses the row.
                    const QPoint banana = Form->RxDBGrid->visualRect(Form->RxDBGrid->model()->index(1, 1)).center();
                    QTest::mouseClick(Form->RxDBGrid->viewport(), Qt::LeftButton, {}, banana);
                    QTest::mouseDClick(Form->RxDBGrid->viewport(), Qt::LeftButton, {}, banana);
                    EXPECT_FALSE(Form->isVisible()) << "double click";
                },
                [&] {
                    EXPECT_EQ(Form->CurrentName(), QStringLiteral("Banana")); // the refill found it again
                    QTest::keyClick(Form->RxDBGrid, Qt::Key_Down);
                    QTest::keyClick(Form->RxDBGrid, Qt::Key_Return);
                },
                [&] { QTest::mouseDClick(Form->DBImage, Qt::LeftButton); },
                [&] {
                    // Moves to Apple before Esc, so the refusal comes from the key and not from a
                    // lack of any change.
                    ClickRow(0);
                    QTest::keyClick(Form->RxDBGrid, Qt::Key_Escape);
                }});
    EXPECT_TRUE(Form->SelectForOpen()); // double click on a row
    EXPECT_EQ(Form->CurrentName(), QStringLiteral("Banana"));
    EXPECT_TRUE(Form->SelectForOpen()); // Enter in the grid
    EXPECT_EQ(Form->CurrentName(), QStringLiteral("Cherry"));
    EXPECT_TRUE(Form->SelectForOpen()); // double click on the thumbnail
    EXPECT_EQ(Form->CurrentName(), QStringLiteral("Cherry"));
    EXPECT_FALSE(Form->SelectForOpen()); // Esc
}

// The fill uses the text in the name box to put the cursor back. An empty box gives the first row,
// a match in any case gives that row, and a name that is not there leaves the cursor on the last
// row.
TEST_F(OpenFormTest, FillLocatesTheNameBoxIgnoringCase)
{
    MakeAll({"Apple", "Banana", "Cherry"});
    struct TCase {
        QString Box;
        QString Current;
        bool AtBeginning;
    };
    const TCase cases[] = {
        {"", "Apple", true},
        {"banana", "Banana", false},
        {"Nothing", "Cherry", false}, // not found: the last row appended
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Box.toStdString());
        Form->FileNameEdit->setText(c.Box);
        Form->FillFromLibrary();
        EXPECT_EQ(Form->CurrentName(), c.Current);
        EXPECT_EQ(Form->FileNameEdit->text(), c.Box); // the fill leaves the box alone
        EXPECT_EQ(Form->AtBeginning(), c.AtBeginning);
        // False even with the cursor on Cherry, the last row. The end marker needs a Next that
        // finds no further row, not merely a cursor that stands on the last one.
        EXPECT_FALSE(Form->AtEnd());
    }
}

TEST_F(OpenFormTest, OpenModeNameBoxNeverShowsAPuzzleThatIsGone)
{
    MakeAll({"Apple", "Banana", "Cherry"});
    Form->FillFromLibrary();
    Form->Locate(QStringLiteral("Banana"));
    // Removed behind the form's back, not through its delete action, so the table still lists
    // Banana until the next fill.
    QFile::remove(PuzzleFileName(QStringLiteral("Banana")));
    QStringList boxes;
    const auto look = [&] {
        // Box and cursor are joined in one string so that both are compared at the same moment.
        // Cherry=Cherry means the box gave up the lost Banana for the row the cursor fell to; a
        // lone equals sign means both are empty.
        boxes << Form->FileNameEdit->text() + QLatin1Char('=') + Form->CurrentName();
        QTest::mouseClick(Form->CancelBitBtn, Qt::LeftButton);
    };
    OnEachShow({look, look});
    Form->SelectForOpen();
    for (const char *name : {"Apple", "Cherry"})
        QFile::remove(PuzzleFileName(QString::fromLatin1(name)));
    Form->SelectForOpen();
    EXPECT_EQ(boxes, (QStringList{"Cherry=Cherry", "="}));
}

// The fill has to fail before it touches the rows, so the old table survives. SelectForOpen must
// throw before it shows the form: no step is queued here, and a form that did open would wait for
// input.
TEST_F(OpenFormTest, MissingLibraryThrowsAndKeepsTheTable)
{
    MakeAll({"Apple", "Banana"});
    Form->FillFromLibrary();
    SetLibraryFolder(Folder.Path(QStringLiteral("gone")));
    EXPECT_THROW(Form->FillFromLibrary(), TQuiloraError);
    EXPECT_THROW(Form->SelectForOpen(), TQuiloraError);
    EXPECT_FALSE(Form->isVisible());
    EXPECT_EQ(Rows(), (QStringList{"Apple", "Banana"}));
    // The library folder is set outside the form and would otherwise still point at the missing
    // folder after this test's checks.
    SetLibraryFolder(Folder.Path());
}

TEST_F(OpenFormTest, GiftOkWithoutSelectionGivesTheCurrentRow)
{
    MakeAll({"Apple", "Banana", "Cherry"});
    OnEachShow({[&] {
        // Locate moves the cursor without selecting, so the caption still counts 0. The row only
        // becomes the gift when OK finds nothing selected.
        Form->Locate(QStringLiteral("banana"));
        EXPECT_EQ(Form->windowTitle(), GiftCaption(0));
        QTest::mouseClick(Form->OKBitBtn, Qt::LeftButton);
    }});
    EXPECT_TRUE(Form->SelectForGift());
    EXPECT_EQ(Form->SelectedNames(), QStringList{QStringLiteral("Banana")});
    // The selection outlives the dialog so that the caller can read it after SelectForGift
    // returns; it has to be cleared explicitly.
    Form->ClearSelection();
    EXPECT_TRUE(Form->SelectedNames().isEmpty());
}

// Rows are sorted by status and clicked in yet another order, but the names must come back in the
// library's own order. Otherwise the order of the gift would depend on how the user happened to
// sort or click.
TEST_F(OpenFormTest, GiftSelectionComesBackInListingOrder)
{
    Make(QStringLiteral("Apple"), psUnsolved);
    Make(QStringLiteral("Banana"), psSolved);
    Make(QStringLiteral("Cherry"), psFresh);
    Make(QStringLiteral("Date"), psFresh);
    QStringList shown;
    OnEachShow({[&] {
        ClickTitle(1); // Status: Cherry, Date, Banana, Apple
        shown = Rows();
        // A plain click starts the selection at one. The Control clicks then take it to 4, and the
        // second one on Banana brings it down to 3.
        ClickRow(RowOf(QStringLiteral("Date")));
        EXPECT_EQ(Form->windowTitle(), GiftCaption(1));
        ClickRow(RowOf(QStringLiteral("Apple")), Qt::ControlModifier);
        ClickRow(RowOf(QStringLiteral("Banana")), Qt::ControlModifier);
        ClickRow(RowOf(QStringLiteral("Cherry")), Qt::ControlModifier);
        ClickRow(RowOf(QStringLiteral("Banana")), Qt::ControlModifier); // clicked again: out
        EXPECT_EQ(Form->windowTitle(), GiftCaption(3));
        QTest::mouseClick(Form->OKBitBtn, Qt::LeftButton);
    }});
    EXPECT_TRUE(Form->SelectForGift());
    EXPECT_EQ(shown, (QStringList{"Cherry", "Date", "Banana", "Apple"}));
    EXPECT_EQ(Form->SelectedNames(), (QStringList{"Apple", "Cherry", "Date"}));
}

// From Apple, two Shift+Down presses stretch the selection over three rows. A plain Up moves from
// Cherry to Banana and shrinks the selection to that row, which Enter then accepts.
TEST_F(OpenFormTest, GiftCaptionFollowsTheKeyboard)
{
    MakeAll({"Apple", "Banana", "Cherry"});
    OnEachShow({[&] {
        QTest::keyClick(Form->RxDBGrid, Qt::Key_Down, Qt::ShiftModifier);
        QTest::keyClick(Form->RxDBGrid, Qt::Key_Down, Qt::ShiftModifier);
        EXPECT_EQ(Form->windowTitle(), GiftCaption(3));
        QTest::keyClick(Form->RxDBGrid, Qt::Key_Up);
        EXPECT_EQ(Form->windowTitle(), GiftCaption(1));
        QTest::keyClick(Form->RxDBGrid, Qt::Key_Return);
    }});
    EXPECT_TRUE(Form->SelectForGift());
    EXPECT_EQ(Form->SelectedNames(), QStringList{QStringLiteral("Banana")});
}

// One form serves both modes, so SelectForOpen has to drop what the gift left behind. The count of
// 2 is read between the two calls because the second call clears it.
TEST_F(OpenFormTest, OpenModeStartsWithoutTheGiftSelection)
{
    MakeAll({"Apple", "Banana"});
    OnEachShow({[&] {
                    ClickRow(0);
                    ClickRow(1, Qt::ControlModifier);
                    QTest::mouseClick(Form->OKBitBtn, Qt::LeftButton);
                },
                [&] {
                    EXPECT_TRUE(Form->SelectedNames().isEmpty());
                    ClickRow(0, Qt::ControlModifier); // no multi-selection outside gifts
                    EXPECT_TRUE(Form->SelectedNames().isEmpty());
                    EXPECT_EQ(Form->windowTitle(), QStringLiteral("Open puzzle"));
                    QTest::mouseClick(Form->CancelBitBtn, Qt::LeftButton);
                }});
    EXPECT_TRUE(Form->SelectForGift());
    EXPECT_EQ(Form->SelectedNames().size(), 2);
    EXPECT_FALSE(Form->SelectForOpen());
}

TEST_F(OpenFormTest, ValidateNameRefusesBadAndUnsafeNames)
{
    // The refused names cover the empty name, quotes, angle and square brackets, the bar, path
    // separators, the colon, the two dot names and a control character. A single closing bracket
    // is enough to refuse a name; it need not be part of a pair.
    const struct {
        const char *Name;
        bool Valid;
    } cases[] = {
        {"Sunset", true},      {"Photo 1", true},    {"Sommer-2002 (Kids)", true},
        {"", false},           {"a<b", false},       {"a>b", false},
        {"say \"hi\"", false}, {"x[1]", false},      {"x]", false},
        {"a|b", false},        {"../evil", false},   {"a/b", false},
        {"a\\b", false},       {"c:", false},        {".", false},
        {"..", false},         {"tab\there", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TOpenForm::ValidateName(QString::fromUtf8(c.Name)), c.Valid) << c.Name;
}

// Three showings belong to a single SelectForSave call: it reports a bad name and shows the form
// again until the name passes or the user cancels.
TEST_F(OpenFormTest, SaveRepeatsUntilTheNameIsValid)
{
    MakeAll({"Apple"});
    QString nameBox;
    OnEachShow({[&] {
                    nameBox = Form->FileNameEdit->text();
                    Form->FileNameEdit->clear();
                    QTest::mouseClick(Form->OKBitBtn, Qt::LeftButton);
                },
                [&] {
                    EXPECT_EQ(Form->windowTitle(), QStringLiteral("Save puzzle"));
                    // The box is still empty from the first step. Had the form put Beach back,
                    // this typing would have made a different name and the second message would
                    // not match.
                    QTest::keyClicks(Form->FileNameEdit, QStringLiteral("../x"));
                    QTest::keyClick(Form->FileNameEdit, Qt::Key_Return);
                },
                [&] {
                    EXPECT_EQ(Form->FileNameEdit->text(), QStringLiteral("../x")); // kept as typed
                    Form->FileNameEdit->selectAll();
                    QTest::keyClicks(Form->FileNameEdit, QStringLiteral("Lake"));
                    QTest::keyClick(Form->FileNameEdit, Qt::Key_Return);
                }});
    QString name;
    EXPECT_TRUE(Form->SelectForSave(QStringLiteral("Beach"), name));
    EXPECT_EQ(name, QStringLiteral("Lake"));
    EXPECT_EQ(nameBox, QStringLiteral("Beach"));
    // One message for each refused name. Lake passes and is not in the library, so no question
    // about replacing follows.
    ASSERT_EQ(Prompts.Shown.size(), 2);
    EXPECT_EQ(Prompts.Shown[0].Caption, QStringLiteral("Error"));
    EXPECT_EQ(Prompts.Shown[0].Text, QStringLiteral("\"\" is not valid file name."));
    EXPECT_EQ(Prompts.Shown[0].Icon, QMessageBox::Critical);
    EXPECT_EQ(Prompts.Shown[1].Text, QStringLiteral("\"../x\" is not valid file name."));
}

TEST_F(OpenFormTest, SaveCancelledGivesNoName)
{
    OnEachShow({[&] { QTest::mouseClick(Form->CancelBitBtn, Qt::LeftButton); }});
    // A cancelled save must leave the caller's variable as it was, so it starts with a text that
    // would show any change.
    QString name = QStringLiteral("untouched");
    EXPECT_FALSE(Form->SelectForSave(QStringLiteral("Beach"), name));
    EXPECT_EQ(name, QStringLiteral("untouched"));
    EXPECT_TRUE(Prompts.Shown.isEmpty());
    EXPECT_EQ(Form->FileNameEdit->maxLength(), 64);
}

TEST_F(OpenFormTest, TypingInSaveModeSearchesAndKeepsTheText)
{
    MakeAll({"Apple", "banana", "Blueberry", "Cherry"});
    OnEachShow({[&] {
        // Each key searches for the first row that begins with the whole text, ignoring case: B
        // finds banana, Bl finds Blueberry, Blx finds nothing. The box must keep what was typed,
        // because the user may be entering a new name.
        QTest::keyClicks(Form->FileNameEdit, QStringLiteral("B"));
        EXPECT_EQ(Form->CurrentName(), QStringLiteral("banana"));
        QTest::keyClicks(Form->FileNameEdit, QStringLiteral("l"));
        EXPECT_EQ(Form->CurrentName(), QStringLiteral("Blueberry"));
        QTest::keyClicks(Form->FileNameEdit, QStringLiteral("x")); // no match: the cursor stays
        EXPECT_EQ(Form->CurrentName(), QStringLiteral("Blueberry"));
        EXPECT_EQ(Form->FileNameEdit->text(), QStringLiteral("Blx"));
        ClickRow(RowOf(QStringLiteral("Cherry"))); // a click puts the row's name in the box
        EXPECT_EQ(Form->FileNameEdit->text(), QStringLiteral("Cherry"));
        QTest::mouseClick(Form->OKBitBtn, Qt::LeftButton);
    }});
    QString name;
    bool replaces = false;
    // Queued before the call, since the question is asked while SelectForSave is still running.
    // With an empty queue the default button would be returned instead.
    Prompts.Answers << QMessageBox::Yes; // replace the puzzle of that name
    EXPECT_TRUE(Form->SelectForSave(QString(), name, QString(), &replaces));
    EXPECT_EQ(name, QStringLiteral("Cherry"));
    EXPECT_TRUE(replaces);
    ASSERT_EQ(Prompts.Shown.size(), 1);
    EXPECT_EQ(Prompts.Shown[0].Text, QStringLiteral("A puzzle named \"Cherry\" already exists. Replace it?"));
}

// Clicking a row writes its name into the box, and text in the box can start a search for the
// first row beginning with it. With Sunset1 sorted above Sunset, such a search after the second
// click would jump back to Sunset1, so the click must win.
TEST_F(OpenFormTest, ClickedRowStaysCurrentWhenAnotherBeginsLikeIt)
{
    Make(QStringLiteral("Sunset"), psSolved);
    Make(QStringLiteral("Sunset1"), psFresh);
    ShowModeless();
    Form->SortByTitle(1); // Sunset1 above Sunset
    ASSERT_EQ(Rows(), (QStringList{"Sunset1", "Sunset"}));
    ClickRow(0);
    EXPECT_EQ(Form->FileNameEdit->text(), QStringLiteral("Sunset1"));
    ClickRow(1);
    EXPECT_EQ(Form->CurrentName(), QStringLiteral("Sunset"));
    EXPECT_EQ(Form->FileNameEdit->text(), QStringLiteral("Sunset"));
}

TEST_F(OpenFormTest, TitlesSortStablyOnTheClickedFields)
{
    Make(QStringLiteral("delta"), psSolved);
    Make(QStringLiteral("Alpha"), psFresh);
    Make(QStringLiteral("charlie"), psUnsolved);
    Make(QStringLiteral("Bravo"), psSolved);
    Make(QStringLiteral("echo"), psFresh);
    ShowModeless();
    Form->Locate(QStringLiteral("charlie"));

    ClickTitle(0);
    EXPECT_EQ(Rows(), (QStringList{"Alpha", "Bravo", "charlie", "delta", "echo"}));
    // Fresh comes before Solved and Solved before Unsolved. Within a status the name order of the
    // previous click stays, as in Alpha before echo and Bravo before delta.
    ClickTitle(1);
    EXPECT_EQ(Rows(), (QStringList{"Alpha", "echo", "Bravo", "delta", "charlie"}));
    // The newest field goes to the front. The column titled Status appears here under its field
    // name, Type.
    EXPECT_EQ(Form->SortFieldList(), QStringLiteral("Type;Name;"));
    EXPECT_EQ(Form->CurrentName(), QStringLiteral("charlie")); // the current row stays current
    EXPECT_EQ(Form->FileNameEdit->text(), QStringLiteral("charlie"));

    // A refill lists the library again without sorting.
    Form->FillFromLibrary();
    EXPECT_EQ(Rows(), (QStringList{"Alpha", "Bravo", "charlie", "delta", "echo"}));
    // The field list survives the refill although the rows are back in listing order, so it does
    // not describe the order on screen at this point.
    EXPECT_EQ(Form->SortFieldList(), QStringLiteral("Type;Name;"));
}

// The list grows at the front and loses whole fields at the back once it would pass 64 characters.
// Repeated clicks on one title are not merged, which is why five equal entries can stand in it.
TEST_F(OpenFormTest, SortFieldListNeverPassesSixtyFourCharacters)
{
    const QString effect = QStringLiteral("EffectName;");
    for (int i = 0; i < 7; ++i)
        Form->SortByTitle(3);
    EXPECT_EQ(Form->SortFieldList(), effect.repeated(5)); // 55: a sixth makes 66
    Form->SortByTitle(0);
    EXPECT_EQ(Form->SortFieldList(), QStringLiteral("Name;") + effect.repeated(5)); // 60
    Form->SortByTitle(2);
    // Legend; adds 7 to the 60 characters, and 67 is too many, so the oldest EffectName; drops off
    // the end: 67 - 11 = 56.
    EXPECT_EQ(Form->SortFieldList(), QStringLiteral("Legend;Name;") + effect.repeated(4)); // 56
    for (int click = 0; click < 40; ++click) {
        Form->SortByTitle(click % 4);
        EXPECT_LE(Form->SortFieldList().size(), 64);
        // Still ending in a semicolon shows that the cut fell between fields and not inside a
        // name.
        EXPECT_TRUE(Form->SortFieldList().endsWith(QLatin1Char(';')));
    }
}

// Four deletions in one showing, each starting from where the last one left the cursor.
// Shift+Delete passes ask as false; the plain key and the button pass true.
TEST_F(OpenFormTest, ShiftDeleteDeletesWithoutAQuestion)
{
    MakeAll({"Apple", "Banana", "Cherry"});
    OnEachShow({[&] {
        Form->Locate(QStringLiteral("Banana"));
        QTest::keyClick(Form->RxDBGrid, Qt::Key_Delete, Qt::ShiftModifier);
        EXPECT_EQ(Rows(), (QStringList{"Apple", "Cherry"}));
        EXPECT_EQ(Form->CurrentName(), QStringLiteral("Cherry")); // the neighbour takes its place
        EXPECT_EQ(Form->FileNameEdit->text(), QStringLiteral("Cherry"));

        AnswerYes = false;
        // The refused request must leave the rows alone, yet it counts in Deletes, which is why
        // Cherry appears twice in the expected list.
        QTest::keyClick(Form->RxDBGrid, Qt::Key_Delete); // asked, answered No
        EXPECT_EQ(Rows(), (QStringList{"Apple", "Cherry"}));

        AnswerYes = true;
        QTest::mouseClick(Form->DeleteBitBtn, Qt::LeftButton); // the last row: the cursor goes back
        EXPECT_EQ(Rows(), QStringList{QStringLiteral("Apple")});
        EXPECT_EQ(Form->FileNameEdit->text(), QStringLiteral("Apple"));
        QTest::keyClick(Form->RxDBGrid, Qt::Key_Delete, Qt::ShiftModifier);
        EXPECT_TRUE(Form->IsEmpty());
        EXPECT_EQ(Form->FileNameEdit->text(), QString());
        EXPECT_FALSE(Form->DeleteBitBtn->isEnabled());
        EXPECT_TRUE(Form->AtBeginning() && Form->AtEnd());
        QTest::mouseClick(Form->CancelBitBtn, Qt::LeftButton);
    }});
    EXPECT_FALSE(Form->SelectForOpen());
    const QList<TDeleteCall> expected = {{"Banana", false}, {"Cherry", true}, {"Cherry", true}, {"Apple", false}};
    EXPECT_EQ(Deletes, expected);
    EXPECT_FALSE(QFile::exists(PuzzleFileName(QStringLiteral("Banana"))));
    EXPECT_TRUE(ListLibrary().isEmpty());
}

TEST_F(OpenFormTest, DeleteKeyDoesNothingInSaveAndGiftModes)
{
    MakeAll({"Apple", "Banana"});
    const auto pressDelete = [&] {
        // In save mode the name box has the focus. Moving it to the grid makes sure the key
        // arrives where it would delete a puzzle in open mode. AnswerYes is true here, so a
        // request that got through would also remove the file.
        Form->RxDBGrid->setFocus();
        QTest::keyClick(Form->RxDBGrid, Qt::Key_Delete);
        QTest::keyClick(Form->RxDBGrid, Qt::Key_Delete, Qt::ShiftModifier);
        QTest::mouseClick(Form->CancelBitBtn, Qt::LeftButton);
    };
    OnEachShow({pressDelete, pressDelete});
    QString name;
    EXPECT_FALSE(Form->SelectForSave(QStringLiteral("x"), name));
    EXPECT_FALSE(Form->SelectForGift());
    EXPECT_TRUE(Deletes.isEmpty());
    EXPECT_EQ(Rows(), (QStringList{"Apple", "Banana"}));
}

// The markers record a move that ran into an edge, not the cursor's position. The second Next
// reaches C with AtEnd false, and only the third, which cannot move, sets it. Going back to A with
// Prior likewise leaves AtBeginning false until one more Prior; a fill and First set it directly.
TEST_F(OpenFormTest, CursorMarkersBehaveLikeADatabaseCursor)
{
    MakeAll({"A", "B", "C"});
    Form->FillFromLibrary();
    struct TStep {
        std::function<void()> Do;
        const char *What;
        QString Current;
        bool AtBeginning, AtEnd;
    };
    const std::vector<TStep> steps = {
        {[] {}, "after the fill", "A", true, false},
        {[&] { Form->Prior(); }, "back on the first row", "A", true, false},
        {[&] { Form->Next(); }, "forward", "B", false, false},
        {[&] { Form->Next(); }, "forward to the last", "C", false, false},
        {[&] { Form->Next(); }, "forward on the last row", "C", false, true},
        {[&] { Form->Next(); }, "again", "C", false, true},
        {[&] { Form->Prior(); }, "back", "B", false, false},
        {[&] { Form->Prior(); }, "back to the first", "A", false, false},
        {[&] { Form->Prior(); }, "back on the first row", "A", true, false},
        {[&] { Form->Locate(QStringLiteral("c")); }, "locate", "C", false, false},
        {[&] { Form->First(); }, "first", "A", true, false},
    };
    // The steps build on each other, so each expectation depends on the whole sequence before it.
    for (const TStep &step : steps) {
        step.Do();
        EXPECT_EQ(Form->CurrentName(), step.Current) << step.What;
        EXPECT_EQ(Form->AtBeginning(), step.AtBeginning) << step.What;
        EXPECT_EQ(Form->AtEnd(), step.AtEnd) << step.What;
    }
    // A name that is not found returns false and leaves the cursor where it was.
    EXPECT_FALSE(Form->Locate(QStringLiteral("D")));
    EXPECT_EQ(Form->CurrentName(), QStringLiteral("A"));
}

TEST_F(OpenFormTest, SingleRowAndEmptyTableMarkers)
{
    Form->FillFromLibrary();
    // Pointers to members let the same check run for each movement; on an empty table a move must
    // neither fail nor clear a marker.
    for (const auto &move : {&TOpenForm::Next, &TOpenForm::Prior, &TOpenForm::First}) {
        (Form.get()->*move)();
        EXPECT_TRUE(Form->AtBeginning() && Form->AtEnd());
    }
    MakeAll({"Only"});
    Form->FillFromLibrary();
    EXPECT_TRUE(Form->AtBeginning());
    EXPECT_FALSE(Form->AtEnd());
    // With a single row the cursor has nowhere to go, so Next and Prior only swap the markers
    // while the current name stays the same.
    Form->Next();
    EXPECT_FALSE(Form->AtBeginning());
    EXPECT_TRUE(Form->AtEnd());
    Form->Prior();
    EXPECT_TRUE(Form->AtBeginning());
    EXPECT_FALSE(Form->AtEnd());
    EXPECT_EQ(Form->CurrentName(), QStringLiteral("Only"));
}

} // namespace

// No puzzle is made, so the column width has to come from the widest possible legend and the font,
// not from the rows present.
TEST_F(OpenFormTest, TheLegendColumnFitsTheWidestLegendInTheFontInUse)
{
    const auto fits = [this] {
        // The text room a cell leaves is the column less the style's margins.
        QStyleOptionViewItem cell;
        cell.initFrom(Form->RxDBGrid);
        const int margin = Form->RxDBGrid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, &cell, Form->RxDBGrid);
        const QFontMetrics metrics(Form->RxDBGrid->font());
        // Item views keep the focus margin plus one pixel free on both sides of the text. With a
        // margin of 2, a 60 pixel column leaves 60 - 2 * 3 = 54 pixels.
        const int room = Form->RxDBGrid->columnWidth(TPuzzleTable::fdLegend) - 2 * (margin + 1);
        // The text comes back unchanged only if it fits; otherwise it is shortened with an
        // ellipsis and the comparison fails.
        return metrics.elidedText(QStringLiteral("(5+)x(5+)"), Qt::ElideRight, room) == QStringLiteral("(5+)x(5+)");
    };
    EXPECT_TRUE(fits());
    QFont large = Form->font();
    large.setPixelSize(22);
    Form->setFont(large);
    // Delivers whatever the font change has put in the event queue before the width is measured,
    // since no event loop is running here.
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(fits());
}

namespace
{
// Victories kept for the browser's result columns.
void RecordWins(const QString &puzzle, const QList<TPlayResult> &results)
{
    // Goes through a records object of its own and not through the form, so the tests call this
    // before the fill that reads the results into the rows.
    TPlayRecords records;
    for (const TPlayResult &result : results)
        records.RecordSolved(puzzle, result);
}
} // namespace

// Each result holds moves, milliseconds, hints and par, the last two optional. Best is moves less
// par: Apple's solves give 30 - 20 = +10 and 24 - 20 = +4, so +4 is shown. The two columns are
// worked out separately, and Apple's best time belongs to its worse solve. Cherry's 3,725 seconds
// are 1 hour, 2 minutes and 5 seconds.
TEST_F(OpenFormTest, ResultColumnsShowTheBestSolveAndTheFastestTime)
{
    MakeAll({"Apple", "Banana", "Cherry", "Date"});
    RecordWins(QStringLiteral("Apple"),
               {{30, 95'000, 0, 20}, {24, 140'000, 0, 20}});        // +4 is the best, 1:35 the fastest
    RecordWins(QStringLiteral("Banana"), {{17, 61'000}});           // no par: the moves
    RecordWins(QStringLiteral("Cherry"), {{12, 3'725'000, 2, 12}}); // with hints only
    ShowModeless();
    const int best = TPuzzleTable::fdBest, time = TPuzzleTable::fdTime;
    EXPECT_EQ(Form->RxDBGrid->model()->headerData(best, Qt::Horizontal).toString(), QStringLiteral("Best"));
    EXPECT_EQ(Form->RxDBGrid->model()->headerData(time, Qt::Horizontal).toString(), QStringLiteral("Best Time"));
    struct TRowCase {
        const char *Name, *Best, *Time;
    };
    for (const TRowCase &c : {TRowCase{"Apple", "+4", "1:35"}, TRowCase{"Banana", "17", "1:01"},
                              TRowCase{"Cherry", "0", "1:02:05"}, TRowCase{"Date", "", ""}}) {
        SCOPED_TRACE(c.Name);
        const int row = RowOf(QLatin1String(c.Name));
        EXPECT_EQ(Cell(row, best), QLatin1String(c.Best));
        EXPECT_EQ(Cell(row, time), QLatin1String(c.Time));
    }
    const QModelIndex apple = Form->RxDBGrid->model()->index(RowOf(QStringLiteral("Apple")), best);
    // The tip describes the solve behind the +4, so it gives that solve's own 2:20 and not the
    // 1:35 from the time column.
    EXPECT_EQ(apple.data(Qt::ToolTipRole).toString(), QStringLiteral("24 moves, par 20, 2:20"));
    const QModelIndex cherry = Form->RxDBGrid->model()->index(RowOf(QStringLiteral("Cherry")), best);
    EXPECT_EQ(cherry.data(Qt::ToolTipRole).toString(), QStringLiteral("12 moves, par 12, 1:02:05, with 2 hints"));
    EXPECT_EQ(apple.data(Qt::AccessibleTextRole).toString(), QStringLiteral("Best: +4"));
}

// Date has no result and stays last in both directions of the result columns. In the name column
// it has a value like the others and takes part in the reversal.
TEST_F(OpenFormTest, ASecondClickOnATitleReversesTheOrderAndUnsolvedPuzzlesStayLast)
{
    MakeAll({"Apple", "Banana", "Cherry", "Date", "Elder"});
    RecordWins(QStringLiteral("Apple"), {{25, 50'000, 0, 20}});  // +5
    RecordWins(QStringLiteral("Banana"), {{21, 90'000, 0, 20}}); // +1
    RecordWins(QStringLiteral("Cherry"), {{23, 40'000, 0, 20}}); // +3
    RecordWins(QStringLiteral("Elder"), {{21, 70'000, 0, 20}});  // +1, faster than Banana
    ShowModeless();
    struct TClick {
        int Column;
        QStringList Rows;
    };
    // Banana and Elder tie at +1, and the shorter time, 70 seconds against 90, puts Elder first.
    // Descending order reverses the tie as well. A click on a different title starts ascending
    // again, as the two visits to the time column show.
    const TClick clicks[] = {
        {TPuzzleTable::fdBest, {"Elder", "Banana", "Cherry", "Apple", "Date"}},
        {TPuzzleTable::fdBest, {"Apple", "Cherry", "Banana", "Elder", "Date"}},
        {TPuzzleTable::fdBest, {"Elder", "Banana", "Cherry", "Apple", "Date"}},
        {TPuzzleTable::fdTime, {"Cherry", "Apple", "Elder", "Banana", "Date"}},
        {TPuzzleTable::fdName, {"Apple", "Banana", "Cherry", "Date", "Elder"}},
        {TPuzzleTable::fdName, {"Elder", "Date", "Cherry", "Banana", "Apple"}},
        {TPuzzleTable::fdTime, {"Cherry", "Apple", "Elder", "Banana", "Date"}},
        {TPuzzleTable::fdTime, {"Banana", "Elder", "Apple", "Cherry", "Date"}},
    };
    for (int i = 0; i < int(std::size(clicks)); ++i) {
        SCOPED_TRACE(i);
        ClickTitle(clicks[i].Column);
        EXPECT_EQ(Rows(), clicks[i].Rows);
        EXPECT_EQ(Form->RxDBGrid->horizontalHeader()->sortIndicatorSection(), clicks[i].Column);
    }
    // The last two clicks were both on the time title, so the arrow must now point the other way.
    EXPECT_EQ(Form->RxDBGrid->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
    // A refill lists the library again, and the next click sorts ascending.
    Form->FillFromLibrary();
    ClickTitle(TPuzzleTable::fdTime);
    EXPECT_EQ(Rows(), (QStringList{"Cherry", "Apple", "Elder", "Banana", "Date"}));
}

TEST_F(OpenFormTest, OpensShowingADozenRowsAndKeepsTheHeightGiven)
{
    // Twenty rows are more than the grid has to show, so the row found at its bottom edge measures
    // the height of the grid and not the end of the list. The zero padding keeps the names in
    // numeric order.
    for (int i = 1; i <= 20; ++i)
        Make(QStringLiteral("Puzzle %1").arg(i, 2, 10, QLatin1Char('0')));
    ShowModeless();
    const QTableView *grid = Form->RxDBGrid;
    EXPECT_GE(grid->rowAt(grid->viewport()->height() - 1), 11); // rows 0..11 at least
    const int tall = Form->height() + 120;
    Form->resize(Form->width(), tall);
    Form->hide(); // writes the placement

    // A second form on the same settings file stands in for the next start of the program. It must
    // take the stored height, not the height worked out for a dozen rows.
    auto again = std::make_unique<TOpenForm>();
    again->FillFromLibrary();
    again->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(again.get()));
    EXPECT_EQ(again->height(), tall);
}

TEST_F(OpenFormTest, TheLegendSaysWhatItsMarksMean)
{
    Make(QStringLiteral("Apple"));
    ShowModeless();
    const int legend = TPuzzleTable::fdLegend;
    const QString tip = Form->RxDBGrid->model()->headerData(legend, Qt::Horizontal, Qt::ToolTipRole).toString();
    EXPECT_TRUE(tip.contains(QStringLiteral("(3+)x(4+)"))) << tip.toStdString();
    EXPECT_TRUE(tip.contains(QStringLiteral("empty"))) << tip.toStdString();
    // Header and cell share the same explanation, so it can be read from either place.
    EXPECT_EQ(Form->RxDBGrid->model()->index(0, legend).data(Qt::ToolTipRole).toString(), tip);
}
