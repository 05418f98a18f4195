#pragma once

#include "app/QLPlayRecord.h"
#include "app/QLSingleInstance.h"
#include "app/QLSolutionWorker.h"
#include "app/QLVictoryPanel.h"
#include "app/QLWhenActive.h"
#include "engine/PuzzleHost.h"
#include "engine/QLDragPointer.h"
#include "engine/QLPuzzle.h"
#include "engine/QLVictoryReveal.h"

#include <QCursor>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QRect>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QActionGroup;
class QImage;
class QLabel;
class QMenu;
class QTimer;
class QToolBar;
class TAboutForm;
class TStatisticsForm;
class TBoardArea;
class TBoardView;
class TDescriptionForm;
class TExampleForm;
class TGameSound;
class TGiftAimForm;
class TOpenForm;
class TPauseCover;

// Moves the system pointer to a global position where the platform is known
// to let a program do so, and tells where the pointer is afterwards; nothing
// where no move is tried.
std::optional<QPoint> WarpSystemPointer(QPoint global);

// The ten lines of the letter that goes with a mailed gift.
QString GiftLetter(const QString &downloadAddress);
// Where the program can be downloaded: a setting, with the project's page as default.
QString GiftDownloadAddress(const QString &settingsPath);

// What a board is built from: the split, the empty lines and the effect.
struct TBoardChoices {
    int Rows = 2;
    int Columns = 2;
    bool EmptyRow = false;
    bool EmptyColumn = false;
    TEffectKind Effect = ekTransparent;
    bool SemiEffect = false;
    bool operator==(const TBoardChoices &) const = default;
};

struct TTakeResult;

// The game's one working window: it owns the current puzzle, shows its board and
// offers every command.
class TQuiloraMainForm : public QMainWindow, public TPuzzleHost
{
    Q_OBJECT
public:
    enum TSound { MoveSound, AdviceSound, VictorySound };

    explicit TQuiloraMainForm(const QString &startArgument = QString(), QWidget *parent = nullptr);
    ~TQuiloraMainForm() override;

    // A second start handed over its argument (a gift or puzzle file, or
    // nothing): the window comes forward, then the file is taken.
    TSingleInstance::THandling WMCopyData(const THandOver &handOver);

    TOpenForm *OpenForm();
    TExampleForm *ExampleForm();
    TDescriptionForm *DescriptionForm();
    TAboutForm *AboutForm();
    TStatisticsForm *StatisticsForm();
    TGiftAimForm *GiftAimForm();

    // Every command by its name ("TangleAction", "Action3x2", "mSound"...); nullptr if unknown.
    QAction *Action(const QString &name) const;
    // The commands in list order: the game's 50, then Undo, Redo and Paste Picture.
    const QList<QAction *> &Commands() const { return FCommands; }
    TPuzzle *Puzzle() const { return FPuzzle.get(); }

    bool OpenPuzzle(const QString &name);
    void OpenSelectedPuzzle();
    bool QuerySavePuzzle();
    bool DeletePuzzle(const QString &name, bool ask);
    QString GetSuggestedName() const;
    void GetSplitSize(int &rows, int &columns) const;
    void ShowSolvedState();
    void AttachBoardHandlers();
    void DetachBoardHandlers();
    void EnableCommands();
    void DisableCommands();
    // The idle update of every command's state; also called directly by tests.
    void ActionListUpdate();
    bool BoardHandlersAttached() const { return FBoardHandlers; }

    // Takes a gift file into the library, tells the player, and returns the
    // name of its first puzzle (empty when nothing was added or it failed).
    QString TakeGiftFile(const QString &fileName, bool &taken);
    // What a hand-over has to tell or ask the player and has not yet: it
    // waits until the player comes back to the window.
    qsizetype HandOverWaiting() const { return FWhenActive->Waiting(); }

    // The stored choices in the settings file (restored on show, written on close).
    void RestoreChoices();
    void StoreChoices();

    // How help and links are handed to the desktop; tests replace it.
    std::function<bool(const QUrl &)> OpenUrl;
    // How the system pointer is moved to a caught cell's centre and held inside
    // the confinement; tests replace it.
    std::function<std::optional<QPoint>(QPoint)> WarpPointer = WarpSystemPointer;

    TBoardView *BoardView() const { return FBoardView; }
    TBoardArea *BoardArea() const { return FBoardArea; }
    QToolBar *SpeedBar() const { return FSpeedBar; }
    QMenu *SplitMenu() const { return FSplitMenu; }
    TGameSound &Sound(TSound sound) const;
    bool Busy() const { return FBusy; }
    TEffectKind CurrentEffectKind() const { return FEffectKind; }
    QRect Confinement() const { return FDragPointer.Confinement(); }
    bool Confined() const { return FDragPointer.Confined(); }
    const TDragPointer &DragPointer() const { return FDragPointer; }
    // Moves and play time of the current puzzle; tests give the clock their own time.
    TPlayClock &PlayClock() { return FPlayClock; }
    // The fewest moves known from the Initial position: the solver's, or the
    // player's who beat it; nothing while the solver is still at work.
    std::optional<int> Par() const;
    int HintsUsed() const { return FHintsUsed; }
    QLabel *PlayStatus() const { return FPlayStatus; }
    // Brings the status bar up to date and runs the clock only while the game is played.
    void UpdatePlayStatus();
    TVictoryPanel *VictoryPanel() const { return FVictoryPanel; }
    TPauseCover *PauseCover() const { return FPauseCover; }
    bool Paused() const { return FPaused; }
    // The plain picture is still being revealed after a win.
    bool Revealing() const { return FReveal != nullptr; }

    // Board pointer handlers, in board view pixels.
    void ImageMouseDown(Qt::MouseButton button, int x, int y);
    void ImageMouseMove(int x, int y);
    void ImageMouseUp(Qt::MouseButton button, int x, int y);
    void FormMouseMove();

    // TPuzzleHost
    int SplitRows() const override;
    int SplitColumns() const override;
    bool EmptyRow() const override;
    bool EmptyColumn() const override;
    TEffectKind EffectKind() const override { return FEffectKind; }
    bool SemiEffect() const override;
    bool GridShown() const override;
    QColor BackgroundColor() const override;
    QColor TextColor() const override;
    const TBitmap &HiddenPicture() const override;
    QSize ViewportSize() const override;
    QSize PictureRoom() const override;
    double PixelRatio() const override;
    TBitmap *BoardPicture() override;
    void ProcessMessages() override;
    void Pause(int milliseconds) override;
    void BoardChanged(const QRect &rect) override;

    // Commands
    void NewActionExecute();
    void OpenActionExecute();
    void StatisticsActionExecute();
    void SaveActionExecute();
    void SaveAsActionExecute();
    void EditActionExecute();
    void NextPuzzleActionExecute();
    void PreviousPuzzleActionExecute();
    void CreateGiftActionExecute();
    void TakeGiftActionExecute();
    void MoreActionExecute();
    void ActualSizeActionExecute();
    void LessActionExecute();
    void BestFitActionExecute();
    void AutoBestFitActionExecute();
    void GridActionExecute();
    void InitialActionExecute();
    void UndoActionExecute();
    void RedoActionExecute();
    void HintActionExecute();
    void ShowSolutionActionExecute();
    void TangleActionExecute();
    void DescriptionActionExecute();
    void EmptyRowActionExecute(QAction *action);
    void SemiEffectActionExecute();
    void Action2x2Execute(QAction *action);
    void ObscureActionExecute(QAction *action);
    void AboutActionExecute();
    void HelpActionExecute();
    void ShowExample();
    void PastePictureActionExecute();
    void PauseActionExecute();
    void FullScreenActionExecute();

protected:
    void setVisible(bool visible) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void CreateCommands();
    // Captions and hints are the English texts, marked for the catalogue;
    // RetranslateUi shows them in the chosen language.
    QAction *AddCommand(const QString &name, const QString &category, const char *caption, const char *hint,
                        void (TQuiloraMainForm::*handler)(), bool checkable = false);
    QAction *AddOption(const QString &name, const char *caption, bool checked);
    QMenu *AddMenu(const char *title);
    void CreateMenus();
    void CreateLanguageMenu(QMenu *options);
    // Every static text again, in the language now installed.
    void RetranslateUi();
    // Installs the language the settings name (the locale's when none) and
    // marks it in the menu.
    void ApplyStoredLanguage();
    // Installs a choice of the language menu (empty: the locale's) and marks it.
    void ShowLanguage(const QString &choice);
    void LanguageChosen(const QString &code);
    void CreateSpeedBar();
    void CreateForms();
    void FormShow();
    void FormActivate();
    // Runs a command unless a board operation is letting events through;
    // errors end it and are shown to the player.
    void Guarded(const std::function<void()> &command);
    // The same for commands that may run at any time.
    void Reported(const std::function<void()> &command);
    // Runs a command and returns what the player reads of its failure; empty when it did not fail.
    QString FailureOf(const std::function<void()> &command);
    void ShowError(const QString &message);
    bool Checked(const QString &name) const;
    void SetChecked(const QString &name, bool checked);
    void UpdateEffectKind();
    void ImageSpeedBarResize();
    void PlaceBoardView();
    void ClearBoard();
    void DropPuzzle();         // the board keeps its picture until another is drawn
    void CloseCurrentPuzzle(); // the board is cleared and the caption is the program's
    void SetCaption(const QString &name);
    void RunGridCommand();
    // The split, empty line and effect marks show the open puzzle's own values;
    // the choices for the next new puzzle are kept aside meanwhile.
    TBoardChoices MarkedChoices() const;
    void MarkChoices(const TBoardChoices &choices);
    // The check a choice gives the mark of that name; none for other commands.
    std::optional<bool> ChoiceMark(const TBoardChoices &choices, const QString &name) const;
    void ShowPuzzleChoices();
    void ShowNewChoices();
    TBoardChoices NewChoices() const;
    // Says where the help lies when it cannot be shown, and offers its path.
    void ExplainHelpFailure(const QString &path);
    // Hands the help file to the desktop's opener; false when that fails at
    // once, and a failure the opener reports later is explained then.
    bool OpenHelpOnDesktop(const QUrl &url);
    bool CheckVersion();
    // ownName: the name the puzzle had, which it may keep without a question.
    bool AskSaveName(const QString &ownName, bool &replaces);
    void SavePuzzle(const QString &ownName);
    bool EnsureTangled();
    void RebuildEditedPuzzle();
    void StepPuzzle(bool forward);
    void StepHistory(bool (TPuzzle::*step)());
    // Runs board work that animates at the tangle's pace, with every command off meanwhile.
    void Animated(const std::function<void()> &work);
    void SetShortcuts();
    void PlaySound(TSound sound);
    // Board pointer work
    // Holds the selected cell, the pointer being at `pointer` (board pixels).
    void Catch(TBoardPoint pointer);
    void ReleaseCatch();
    void CheckVictory();
    // The win shown: the reveal where animations are wanted, then the panel.
    void StartVictoryReveal(const QImage &disguised);
    void RevealFrame();
    void EndReveal();
    void ShowVictoryPanel();
    // A puzzle follows the current one in the library.
    bool HasNextPuzzle() const;
    // The puzzle changed: no reveal and no panel of an earlier win stay.
    void HideVictory();
    // The player and the desktop both let the game animate.
    bool AnimationsWanted() const;
    // The line of the move that won, where a line moved.
    std::optional<TSettlingLine> SettlingLine() const;
    // A line moved in play: the clock starts with the first one.
    void NoteMove(TLineKind line, int index);
    bool CanPause() const;
    void SetPaused(bool paused);
    // The pause cover and the victory panel follow the board area.
    void PlaceOverlays();
    void ConfinePointer(int left, int top, int width, int height);
    void EndConfinement();
    void BoardRatioChanged(double oldRatio, double newRatio);
    void AnnounceLineMoved();
    void DescribeBoard();
    // A pointer position on the board view as the puzzle takes it; holds the
    // system pointer where the confinement would.
    TBoardPoint BoardPosition(int x, int y) const;
    void SetOverrideCursor(const QCursor &cursor);
    void ClearOverrideCursor();
    bool Playable() const;
    // Files and pictures from outside (MainDrop.cpp)
    bool TakesOutsideInput() const;
    void UpdateClipboardState();
    // A dropped or handed-over file by what it holds: a picture, a gift or a puzzle.
    // What follows taking the file and asks or tells the player runs through
    // withPlayer, which may hold it back until the player is at the window.
    using TWithPlayer = std::function<void(std::function<void()>)>;
    void TakeFile(const QString &fileName);
    void TakeFile(const QString &fileName, const TWithPlayer &withPlayer);
    void TakePuzzleFile(const QString &fileName, const TWithPlayer &withPlayer);
    void AddAndOpenPuzzle(const QString &fileName, const QByteArray &bytes);
    TTakeResult TakeGiftIntoLibrary(const QString &fileName);
    void ShowTakeResult(const TTakeResult &result);
    // A file a second start handed over: taken at once, told when the player is here.
    void TakeHandedOver(const QString &fileName);
    // New from a picture file: the save question first, then the dialogs New shows.
    void NewFromPicture(const QString &fileName);
    void NewFromImage(const QImage &image, const QString &name);
    // Keyboard play on the board; false for keys it does not use.
    bool BoardKey(const QKeyEvent &event);
    // Moves and time start again for a puzzle just opened, made or tangled;
    // an opened one takes back what was kept with its saved position.
    void StartPlayRecord(bool keptProgress);
    // Asks the worker for the positions play needs now.
    void WantSolutions();
    // The solution of the current position, waiting for it under a busy cursor.
    TSolution CurrentSolution();
    // The solution of a position, waiting for it with a busy pointer when it is not known yet.
    TSolution SolutionOf(const TBody &body);
    // What the status bar and a screen reader are told of this opening's win, in the language now chosen.
    QString VictoryText() const;
    TBody InitialBody() const;
    TVictorySummary RecordVictory();
    void KeepProgress();
    // The puzzle's results are gone (deleted or replaced).
    void ForgetResults(const QString &name);
    // Its unfinished game is gone (tangled anew); the results stay.
    void DropProgress(const QString &name);
    // Runs work on the results file; a failure there never stops the game.
    void WithPlayRecords(const std::function<void(TPlayRecords &)> &work);
    bool HasPlayRecord() const;
    void CreateStatusBar();
    // Gift work
    bool SaveGiftOnDisk();
    static QString ExistingFolder(const QString &folder);

    std::unique_ptr<TPuzzle> FPuzzle;
    quint64 FPuzzleGeneration = 0;
    TEffectKind FEffectKind = ekTransparent;
    // The choices for New while the marks show the open puzzle's.
    TBoardChoices FNewChoices;
    bool FMarksShowPuzzle = false;
    bool FOpening = false;
    bool FBusy = false;
    bool FTangling = false;
    int FPumping = 0;
    bool FUpdateConnected = true;
    bool FBoardHandlers = false;
    bool FShown = false;
    bool FOverrideCursor = false;
    bool FClipboardUsable = false;
    TDragPointer FDragPointer;
    QString FStartArgument;
    QString FOpenPictureFolder = QStringLiteral("OpenPicture");
    QString FSaveGiftFolder = QStringLiteral("SaveGift");
    QString FTakeGiftFolder = QStringLiteral("TakeGift");

    TPlayClock FPlayClock;
    QLabel *FPlayStatus = nullptr;
    QTimer *FPlayTimer = nullptr;
    // Solutions of the Initial and the current position, worked out as play goes.
    TSolutionWorker *FSolutions = nullptr;
    std::optional<int> FPlayerPar; // a par the player set for this tangle
    int FHintsUsed = 0;
    // The clock waits for the first move after an opening or a tangle.
    bool FMoveMade = false;
    std::optional<std::pair<TLineKind, int>> FLastLine;
    bool FPaused = false;
    TPauseCover *FPauseCover = nullptr;

    std::optional<TVictorySummary> FVictorySummary; // this opening's win
    TVictoryPanel *FVictoryPanel = nullptr;
    std::unique_ptr<TVictoryReveal> FReveal;
    QElapsedTimer FRevealClock;
    QTimer *FRevealTimer = nullptr;
    // A reveal frame is being drawn: the board's change notices are its own.
    bool FRevealDrawing = false;

    QCursor FReadyCursor, FCatchCursor, FHorizontalCursor, FVerticalCursor;
    std::unique_ptr<TGameSound> FMoveSound, FAdviceSound, FVictorySound;

    QList<QAction *> FCommands;
    QHash<QString, QAction *> FActions;
    struct TSourceTexts {
        const char *Caption;
        const char *Hint;
    };
    QHash<QAction *, TSourceTexts> FCaptions;
    QList<QPair<QMenu *, const char *>> FMenuTitles;
    QActionGroup *FLanguages = nullptr;
    QToolBar *FSpeedBar = nullptr;
    QMenu *FSplitMenu = nullptr;
    TBoardArea *FBoardArea = nullptr;
    TBoardView *FBoardView = nullptr;
    QList<QMetaObject::Connection> FHandlerConnections;

    QPointer<TOpenForm> FOpenForm;
    QPointer<TExampleForm> FExampleForm;
    QPointer<TDescriptionForm> FDescriptionForm;
    QPointer<TAboutForm> FAboutForm;
    QPointer<TStatisticsForm> FStatisticsForm;
    QPointer<TGiftAimForm> FGiftAimForm;
    TWhenActive *FWhenActive = new TWhenActive(*this);
};
