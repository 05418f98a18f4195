/*
 * Runs one command per process: main keeps the raw arguments, creates a Qt application suited to
 * the command, lets the global options answer first, and then looks the first argument up in the
 * Commands table. The handler found there parses its own arguments with TArguments, calls into the
 * engine, imaging or storage code, prints one JSON value and returns 0. Failures travel as
 * exceptions up to main, which alone turns them into a line on standard error and an exit status.
 * Handlers that use the library pick its folder with UseLibrary before they ask for any path in
 * it.
 */
#include "common/QLError.h"
#include "common/QLFiles.h"
#include "common/QLPaths.h"
#include "common/QLText.h"
#include "engine/QLPuzzle.h"
#include "engine/QLPuzzleFile.h"
#include "engine/QLSolver.h"
#include "imaging/QLPicture.h"
#include "storage/QLGift.h"
#include "storage/QLLibrary.h"
#include "storage/QLSaving.h"
#include "storage/QLThumbnail.h"

#include <QBuffer>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <cstdio>
#include <map>
#include <memory>
#include <new>
#include <optional>

// Command-line access to puzzles, the library and gifts for other programs.
// Results go to standard output as one JSON value; problems to standard error
// as one line. Exit codes: 0 done, 1 input refused or operation failed,
// 2 usage error.

namespace
{
// Handlers do not return these two: they return 0 or throw, and main picks the status by the type
// of the exception.
constexpr int ExitRefused = 1;
constexpr int ExitUsage = 2;

// A usage error: the command line itself is wrong.
struct TUsageError {
    // Holds the complaint alone; main appends the usage line in brackets when it prints it.
    QString Message;
};

void PrintError(const QString &message)
{
    // simplified() turns each run of white space, line breaks included, into one blank, so a
    // message that quotes a path with a newline in it still fits the one-line promise.
    QString line = message.simplified(); // always one line
    std::fprintf(stderr, "quilora-tool: %s\n", line.toUtf8().constData());
}

void PrintJson(const QJsonDocument &document)
{
    // Compact JSON has no line breaks of its own, and those inside strings are escaped, so the
    // added newline is the only one and a caller can read the result as a single line.
    const QByteArray bytes = document.toJson(QJsonDocument::Compact) + '\n';
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

// The command's arguments: positional ones in order, options by name.
class TArguments
{
public:
    // Splits the arguments in one pass against the two lists of names the command accepts: flags
    // stand alone, valued options take the next argument. Only the form with a blank is known:
    // "--split 3x4" works, while "--split=3x4" is an unknown option. A word with a single dash
    // counts as positional. An option given twice keeps its last value.
    TArguments(const QStringList &arguments, const QStringList &flags, const QStringList &valued)
    {
        for (qsizetype i = 0; i < arguments.size(); ++i) {
            const QString &argument = arguments[i];
            if (argument.startsWith(QStringLiteral("--"))) {
                if (flags.contains(argument)) {
                    FOptions[argument] = QString();
                } else if (valued.contains(argument)) {
                    if (i + 1 >= arguments.size())
                        throw TUsageError{argument + QStringLiteral(" needs a value")};
                    // The step of i consumes the value, so it is not read again as a positional
                    // argument. The value is taken whatever it looks like: "--name --semi" stores
                    // "--semi" as the name and does not set that flag.
                    FOptions[argument] = arguments[++i];
                } else {
                    throw TUsageError{QStringLiteral("unknown option ") + argument};
                }
            } else {
                FPositional.append(argument);
            }
        }
    }

    // True for a flag and for a valued option alike, since both are kept in the same map; a flag
    // is stored with a null string.
    bool Has(const QString &option) const { return FOptions.count(option) != 0; }
    // An absent option gives nullopt, which lets callers add their default with value_or and still
    // tell it from an option given as an empty string.
    std::optional<QString> Value(const QString &option) const
    {
        const auto found = FOptions.find(option);
        return found == FOptions.end() ? std::nullopt : std::optional<QString>(found->second);
    }
    const QStringList &Positional() const { return FPositional; }
    // The reference points into this object, so it must not be used after the TArguments is gone.
    // The parameter is the noun put into the usage error, as in "expected exactly one picture".
    const QString &Single(const char *what) const
    {
        if (FPositional.size() != 1)
            throw TUsageError{QStringLiteral("expected exactly one %1").arg(QLatin1String(what))};
        return FPositional.first();
    }

private:
    std::map<QString, QString> FOptions;
    QStringList FPositional;
};

// --library DIR points the library elsewhere; the default is the game's own,
// which an installed tool starts with the sample puzzles as the game does.
void UseLibrary(const TArguments &arguments)
{
    // A relative DIR is taken from the working directory and made absolute. Seeding belongs to the
    // default library only; a folder named by the caller gets no samples from here.
    if (const auto folder = arguments.Value(QStringLiteral("--library")))
        SetLibraryFolder(QFileInfo(*folder).absoluteFilePath());
    else
        SeedLibrary();
}

void RequireLibrary()
{
    // Used by create, pack and take, so that a mistyped --library is refused with its path. list
    // does not call it and goes straight to ListLibrary.
    if (!QFileInfo(LibraryFolder()).isDir())
        throw TQuiloraError(
            QStringLiteral("The puzzle library folder %1 does not exist").arg(ShownPath(LibraryFolder())));
}

QJsonObject SizeObject(const TBitmap &bitmap)
{
    return QJsonObject{{QStringLiteral("width"), bitmap.Width()}, {QStringLiteral("height"), bitmap.Height()}};
}

// Gives an array of rows, each an array of cell ids from left to right. Cells are counted from 1,
// and At takes the column before the row, the reverse of the loop order here.
QJsonArray LayerArray(const TBody &body, const TLayer &layer)
{
    QJsonArray rows;
    for (int row = 1; row <= body.RowCount(); ++row) {
        QJsonArray ids;
        for (int column = 1; column <= body.ColumnCount(); ++column)
            ids.append(TBody::At(layer, column, row).Id);
        rows.append(ids);
    }
    return rows;
}

void LoadPuzzleFile(TPuzzle &puzzle, const QString &path, bool headerOnly)
{
    // Anything else there (a FIFO, a folder) is refused by the loader, which says why.
    if (!QFileInfo::exists(path))
        throw TQuiloraError(QStringLiteral("The puzzle file %1 does not exist").arg(ShownPath(path)));
    // LoadFromFile takes no path, so FileName has to be set first. A false result is reported as
    // damage; the existence test above keeps a missing file from being reported that way.
    puzzle.FileName = path;
    if (!puzzle.LoadFromFile(headerOnly))
        throw TQuiloraError(QStringLiteral("The puzzle file %1 is damaged").arg(ShownPath(path)));
}

// Loads the file and prints its fields without changing it. With --header-only the same keys are
// printed, so a reader of the JSON need not expect a different shape, only a null picture.
int Info(const QStringList &args)
{
    const TArguments arguments(args, {QStringLiteral("--header-only")}, {});
    const QString path = QFileInfo(arguments.Single("puzzle file")).absoluteFilePath();
    const bool headerOnly = arguments.Has(QStringLiteral("--header-only"));
    TPuzzleSettings settings;
    TPuzzle puzzle(settings);
    LoadPuzzleFile(puzzle, path, headerOnly);

    QJsonObject info;
    info[QStringLiteral("version")] = puzzle.Version;
    info[QStringLiteral("effect")] = int(puzzle.Effect);
    info[QStringLiteral("effectName")] = EffectName(std::uint32_t(puzzle.Effect), puzzle.SemiEffect);
    info[QStringLiteral("semiEffect")] = puzzle.SemiEffect;
    info[QStringLiteral("solved")] = puzzle.Solved;
    info[QStringLiteral("fresh")] = puzzle.Fresh;
    info[QStringLiteral("status")] = StatusName(PuzzleStatus(puzzle.Solved, puzzle.Fresh));
    info[QStringLiteral("rows")] = puzzle.Body.Rows;
    info[QStringLiteral("columns")] = puzzle.Body.Columns;
    info[QStringLiteral("emptyRow")] = puzzle.Body.EmptyRow;
    info[QStringLiteral("emptyColumn")] = puzzle.Body.EmptyColumn;
    info[QStringLiteral("legend")] = puzzle.GetLegend();
    // Without the picture decoded this is JSON null, and SourcePicture is not dereferenced. Both
    // branches are wrapped in QJsonValue to give the conditional one type.
    info[QStringLiteral("picture")] = headerOnly ? QJsonValue() : QJsonValue(SizeObject(*puzzle.SourcePicture));
    info[QStringLiteral("thumbnail")] = SizeObject(*puzzle.Thumbnail);
    info[QStringLiteral("description")] = QJsonArray::fromStringList(puzzle.Description);
    info[QStringLiteral("home")] = LayerArray(puzzle.Body, puzzle.Body.Home);
    info[QStringLiteral("current")] = LayerArray(puzzle.Body, puzzle.Body.Current);
    info[QStringLiteral("initial")] = LayerArray(puzzle.Body, puzzle.Body.Initial);
    PrintJson(QJsonDocument(info));
    return 0;
}

// Prints an array with one object for each entry, in the order ListLibrary returns them; with no
// entries that is an empty array and still status 0.
int List(const QStringList &args)
{
    const TArguments arguments(args, {}, {QStringLiteral("--library")});
    if (!arguments.Positional().isEmpty())
        throw TUsageError{QStringLiteral("list takes no file")};
    UseLibrary(arguments);
    QJsonArray rows;
    for (const TLibraryEntry &entry : ListLibrary())
        rows.append(QJsonObject{{QStringLiteral("name"), entry.Name},
                                {QStringLiteral("status"), StatusName(entry.Status)},
                                {QStringLiteral("legend"), entry.Legend},
                                {QStringLiteral("effectName"), entry.EffectName},
                                {QStringLiteral("version"), entry.Version},
                                {QStringLiteral("description"), QJsonArray::fromStringList(entry.Description)}});
    PrintJson(QJsonDocument(rows));
    return 0;
}

// "RxC" or "WxH": two positive numbers.
std::pair<int, int> ParsePair(const QString &text, const QString &option, int low, int high)
{
    // Six digits at most keep toInt from overflowing, as 999999 fits an int, and with no sign
    // allowed a negative number never matches.
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,6})x(\\d{1,6})$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (match.hasMatch()) {
        const int a = match.captured(1).toInt(), b = match.captured(2).toInt();
        // Both bounds are inclusive and apply to both numbers. With 2..5, "3x4" gives {3, 4};
        // "1x4" fits the pattern but fails here and ends in the same usage error as text that does
        // not match at all.
        if (a >= low && a <= high && b >= low && b <= high)
            return {a, b};
    }
    // The caller's text is filled in last: a "%2" inside it would otherwise be taken for a
    // placeholder by the next arg call.
    throw TUsageError{QStringLiteral("%1 expects two numbers %2..%3 joined by x, not \"%4\"")
                          .arg(option)
                          .arg(low)
                          .arg(high)
                          .arg(text)};
}

TEffectKind ParseEffect(const QString &text)
{
    // The spelling must match exactly, case included, so "Dark" is refused. The create row of the
    // Commands table lists these words again for the help text, and the two have to be kept in
    // step.
    static const std::map<QString, TEffectKind> kinds = {{QStringLiteral("obscure"), ekObscure},
                                                         {QStringLiteral("dark"), ekDark},
                                                         {QStringLiteral("transparent"), ekTransparent},
                                                         {QStringLiteral("negative"), ekNegative},
                                                         {QStringLiteral("hidden"), ekHidden},
                                                         {QStringLiteral("top-secret"), ekTopSecret},
                                                         {QStringLiteral("low-resolution"), ekLowResolution}};
    const auto found = kinds.find(text);
    if (found == kinds.end())
        throw TUsageError{QStringLiteral("unknown effect \"%1\"").arg(text)};
    return found->second;
}

QStringList ReadDescriptionFile(const QString &path)
{
    const QString text = DecodeFileText(ReadWholeFile(path, QStringLiteral("description file"), MaxDescriptionBytes));
    // The two-character ending stands first in the pattern, so a Windows line break counts as one;
    // tried after the single characters it would yield an extra empty line.
    QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    // "a\nb\n" splits into "a", "b" and "", and the last is dropped. Only one goes: "a\n\n" keeps
    // its blank second line. An empty text splits into one empty string and so becomes an empty
    // list.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast(); // the ending of the last line starts no new one
    return lines;
}

// Checks the options, the name, the target file and the description before the picture is loaded,
// so most refusals come before the costly work, and nothing is saved until the puzzle is complete.
int Create(const QStringList &args)
{
    const TArguments arguments(args,
                               {QStringLiteral("--replace"), QStringLiteral("--empty-row"),
                                QStringLiteral("--empty-column"), QStringLiteral("--semi")},
                               {QStringLiteral("--library"), QStringLiteral("--name"), QStringLiteral("--split"),
                                QStringLiteral("--effect"), QStringLiteral("--description-file"),
                                QStringLiteral("--viewport")});
    const QString picture = arguments.Single("picture");

    TPuzzleSettings settings;
    // ParsePair keeps the order as written, and the meaning differs by option: "--split 3x4" is
    // three rows by four columns, while "--viewport 632x231" puts the width first.
    const auto [rows, columns] = ParsePair(arguments.Value(QStringLiteral("--split")).value_or(QStringLiteral("2x2")),
                                           QStringLiteral("--split"), 2, 5);
    const auto [width, height] =
        ParsePair(arguments.Value(QStringLiteral("--viewport")).value_or(QStringLiteral("632x231")),
                  QStringLiteral("--viewport"), 1, MaxPictureSide);
    settings.Rows = rows;
    settings.Columns = columns;
    settings.WithEmptyRow = arguments.Has(QStringLiteral("--empty-row"));
    settings.WithEmptyColumn = arguments.Has(QStringLiteral("--empty-column"));
    settings.Effect = ParseEffect(arguments.Value(QStringLiteral("--effect")).value_or(QStringLiteral("transparent")));
    settings.Semi = arguments.Has(QStringLiteral("--semi"));
    settings.Viewport = QSize(width, height);
    // Comes after the option values are parsed, so a bad --split, --viewport or --effect ends the
    // command before the default library is seeded.
    UseLibrary(arguments);

    // Without --name the puzzle takes its name from the picture file, and that name has to pass
    // the same test. The test must come before PuzzleFileName, which turns the name into a path.
    const QString name = arguments.Value(QStringLiteral("--name")).value_or(NameWithoutExt(picture));
    if (!IsPlainFileName(name))
        throw TQuiloraError(QStringLiteral("\"%1\" is not a valid puzzle name").arg(name));
    RequireLibrary();
    // Any entry counts, a dangling link too; a replaced one must be a regular file.
    if (EntryExists(PuzzleFileName(name)) && !arguments.Has(QStringLiteral("--replace")))
        throw TQuiloraError(QStringLiteral("The puzzle %1 already exists").arg(name));
    // Done here, ahead of decoding the picture, although the file is written only at the end.
    CheckWriteTarget(PuzzleFileName(name), QStringLiteral("puzzle file"));
    QStringList description;
    if (const auto file = arguments.Value(QStringLiteral("--description-file")))
        description = ReadDescriptionFile(*file);

    // As the window does it: New, its first update (auto best fit off),
    // Tangle, Description, then Save.
    auto board = NewBitmap24();
    // The board has the size of settings.Viewport, both from --viewport. The settings hold only a
    // raw pointer to it, so the board is declared before the puzzle and is destroyed after it.
    board->SetSize(width, height);
    settings.Board = board.get();
    TPuzzle puzzle(settings);
    puzzle.CreateFromPicture(picture);
    if (puzzle.SourcePicture->Empty())
        throw TQuiloraError(QStringLiteral("The file %1 holds no picture that can be used").arg(ShownPath(picture)));
    // The order matters: the puzzle is fitted to the viewport first and tangled after, and the
    // empty-picture test above keeps both from running on nothing.
    puzzle.FitToView(false);
    puzzle.Tangle();
    if (!description.isEmpty())
        puzzle.SetDescription(description);
    puzzle.Name = name;
    SaveEditedPuzzle(puzzle);
    // Tells the caller the name really used, which matters when it was derived from the picture.
    PrintJson(QJsonDocument(QJsonObject{{QStringLiteral("name"), name}}));
    return 0;
}

int Pack(const QStringList &args)
{
    const TArguments arguments(args, {}, {QStringLiteral("--library"), QStringLiteral("--output")});
    const auto output = arguments.Value(QStringLiteral("--output"));
    // The output and the names are checked before the library is chosen, so a usage error leaves
    // the default library unseeded.
    if (!output)
        throw TUsageError{QStringLiteral("pack needs --output GIFT")};
    QStringList names = arguments.Positional();
    if (names.isEmpty())
        throw TUsageError{QStringLiteral("pack needs at least one puzzle name")};
    UseLibrary(arguments);
    RequireLibrary();
    // The browser packs its selected rows in the library's listing order.
    std::sort(names.begin(), names.end(), LibraryNameLess);
    // unique drops only neighbours that are equal, so it relies on the sort above: "b a b" becomes
    // "a b b" and then "a b". A name given twice is therefore packed once.
    names.erase(std::unique(names.begin(), names.end()), names.end());
    // All names are checked before PackGift starts, so one wrong name stops the command with no
    // package begun. The plain-name test comes first in the condition, so PuzzleFileName is not
    // called for a name that fails it.
    for (const QString &name : names)
        if (!IsPlainFileName(name) || !QFileInfo(PuzzleFileName(name)).isFile())
            throw TQuiloraError(QStringLiteral("There is no puzzle \"%1\" in the library").arg(name));
    const int count = PackGift(names, QFileInfo(*output).absoluteFilePath());
    PrintJson(QJsonDocument(QJsonObject{{QStringLiteral("count"), count}}));
    return 0;
}

int Take(const QStringList &args)
{
    const TArguments arguments(args, {}, {QStringLiteral("--library")});
    const QString gift = arguments.Single("gift package");
    UseLibrary(arguments);
    RequireLibrary();
    // Once TakeGift returns, the status is 0 even if puzzles were left out; a caller has to read
    // "leftOut" and "message" to notice.
    const TTakeResult result = TakeGift(gift);
    PrintJson(QJsonDocument(QJsonObject{{QStringLiteral("added"), result.Added},
                                        {QStringLiteral("first"), result.FirstName},
                                        {QStringLiteral("leftOut"), result.LeftOut},
                                        {QStringLiteral("message"), result.Message}}));
    return 0;
}

int Convert(const QStringList &args)
{
    const TArguments arguments(args, {}, {});
    if (arguments.Positional().size() != 2)
        throw TUsageError{QStringLiteral("convert needs PICTURE and OUT.png")};
    const QString picture = arguments.Positional()[0], output = arguments.Positional()[1];
    auto bitmap = NewBitmap24();
    LoadPicture(*bitmap, picture);
    if (bitmap->Empty())
        throw TQuiloraError(
            QStringLiteral("The file %1 is not a picture this program can load").arg(ShownPath(picture)));
    // The PNG is encoded in memory first, so a failed encoding leaves an existing output file
    // untouched. The format is named in the call, so the output need not end in .png.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!bitmap->Image().save(&buffer, "PNG"))
        throw TQuiloraError(QStringLiteral("Cannot make a PNG of %1").arg(ShownPath(picture)));
    WriteWholeFile(output, png, QStringLiteral("picture"));
    PrintJson(QJsonDocument(SizeObject(*bitmap)));
    return 0;
}

// The moves from the file's current position to the picture, rows and columns
// counted from 1, a row's cells to the right and a column's down positive.
int Solve(const QStringList &args)
{
    // Takes no options: the solver needs the board, and the file is loaded in full rather than by
    // its header.
    const TArguments arguments(args, {}, {});
    const QString path = QFileInfo(arguments.Single("puzzle file")).absoluteFilePath();
    TPuzzleSettings settings;
    TPuzzle puzzle(settings);
    LoadPuzzleFile(puzzle, path, false);
    std::vector<TLineShift> moves;
    try {
        moves = SolveBoard(puzzle.Body);
    } catch (const TQuiloraError &error) {
        // The solver is given only the board and not its path, so its error is wrapped here with
        // the file's name. Both texts go in through one arg call, which leaves a "%2" in the path
        // alone.
        throw TQuiloraError(QStringLiteral("The puzzle file %1 is damaged: %2").arg(ShownPath(path), error.Message()));
    }
    // The array keeps the solver's order, and the moves have to be made in that order.
    // {"line":"row","index":2,"by":-1} shifts the second row one cell to the left; "length" is the
    // number of moves, not of cells.
    QJsonArray list;
    for (const TLineShift &move : moves)
        list.append(QJsonObject{
            {QStringLiteral("line"), move.Line == TLineKind::Row ? QStringLiteral("row") : QStringLiteral("column")},
            {QStringLiteral("index"), move.Index},
            {QStringLiteral("by"), move.Cells}});
    PrintJson(QJsonDocument(QJsonObject{{QStringLiteral("moves"), list}, {QStringLiteral("length"), list.size()}}));
    return 0;
}

// The one command that runs under a plain QCoreApplication (see MakeApplication), so nothing it
// reaches may need fonts or a GUI platform.
int Thumbnail(const QStringList &args)
{
    const TArguments arguments(args, {}, {});
    if (arguments.Positional().size() != 3)
        throw TUsageError{QStringLiteral("thumbnail needs FILE, OUT.png and SIZE")};
    const QString file = arguments.Positional()[0], output = arguments.Positional()[1];
    bool number = false;
    const int side = arguments.Positional()[2].toInt(&number);
    // toInt clears the flag for text that is no number and for one too large for an int, so both
    // end in the same message as a size out of range.
    if (!number || side < 1 || side > MaxThumbnailSide)
        throw TUsageError{QStringLiteral("SIZE is a number of pixels from 1 to %1").arg(MaxThumbnailSide)};
    const QImage thumbnail = WriteFileThumbnail(file, output, side);
    // Prints the size of the image made, which can be smaller than SIZE on either side, since SIZE
    // is only an upper limit.
    PrintJson(QJsonDocument(
        QJsonObject{{QStringLiteral("width"), thumbnail.width()}, {QStringLiteral("height"), thumbnail.height()}}));
    return 0;
}

// Every command, its arguments and what it does: the usage line and --help
// are made from this table, so a command cannot be left out of them.
struct TCommand {
    // Run compares it whole and with case. MakeApplication tests for "thumbnail" by its text as
    // well, so renaming that command means changing both places.
    const char *Name;
    const char *Arguments;
    const char *Summary;
    // Gets the arguments after the command's name, and returns the exit status or throws.
    int (*Run)(const QStringList &);
};
// The order of the rows is the order in the usage line and in --help. A new command needs its
// handler defined above and one row here; Run finds it through the table.
const TCommand Commands[] = {
    {"info", "FILE [--header-only]", "Describe a puzzle file; --header-only skips decoding its picture.", Info},
    {"list", "[--library DIR]", "List the puzzles of the library with their status.", List},
    {"create",
     "PICTURE [--library DIR] [--name NAME] [--replace] [--split RxC] [--empty-row] [--empty-column] "
     "[--effect KIND] [--semi] [--description-file F] [--viewport WxH]",
     "Make a tangled puzzle of a picture and save it in the library. KIND is obscure, dark, transparent, "
     "negative, hidden, top-secret or low-resolution.",
     Create},
    {"pack", "--output GIFT [--library DIR] NAME...", "Pack library puzzles, fresh, into a gift package.", Pack},
    {"take", "GIFT [--library DIR]", "Add the puzzles of a gift package to the library.", Take},
    {"convert", "PICTURE OUT.png", "Load a picture as the game does and write it as PNG.", Convert},
    {"solve", "FILE", "Print the moves that solve a puzzle from its current position.", Solve},
    {"thumbnail", "FILE OUT.png SIZE",
     "Write the thumbnail of a puzzle, or of a gift's first puzzle, as a PNG of at most SIZE x SIZE "
     "pixels (for file managers); sizes above the stored thumbnail are drawn from the stored picture.",
     Thumbnail},
};

QString UsageText()
{
    // The forms are joined on one line because main prints them as part of a one-line usage error.
    QStringList forms;
    for (const TCommand &command : Commands)
        forms.append(QLatin1String(command.Name) + QLatin1Char(' ') + QLatin1String(command.Arguments));
    return QStringLiteral("usage: quilora-tool ") + forms.join(QStringLiteral(" | "));
}

QString CommandsHelp()
{
    QString text = QStringLiteral("Commands:\n");
    for (const TCommand &command : Commands)
        text += QStringLiteral("  %1 %2\n      %3\n")
                    .arg(QLatin1String(command.Name), QLatin1String(command.Arguments), QLatin1String(command.Summary));
    // The exit statuses are written out as text here, so a change to ExitRefused or ExitUsage has
    // to be repeated in this string.
    return text + QStringLiteral("\nResults go to standard output as one JSON value, problems to standard error as "
                                 "one line. Exit status: 0 done, 1 input refused or operation failed, 2 usage "
                                 "error.");
}

int Run(const QStringList &arguments)
{
    if (arguments.isEmpty())
        throw TUsageError{QStringLiteral("no command given")};
    const QString command = arguments.first();
    for (const TCommand &entry : Commands)
        if (command == QLatin1String(entry.Name))
            return entry.Run(arguments.mid(1));
    throw TUsageError{QStringLiteral("unknown command \"%1\"").arg(command)};
}

// The options before the command: --help and --version, as every program has them.
std::optional<int> RunGlobalOptions(const QStringList &arguments)
{
    // Gives an exit status if --help or --version was answered, and nullopt if a command should
    // run. The text it prints is plain, not JSON.
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Command-line access to Quilora's puzzles, library and gift packages.\n\n") + CommandsHelp());
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("command"), QStringLiteral("One of the commands above."),
                                 QStringLiteral("COMMAND [ARGUMENTS...]"));
    // Parsing of options stops at the first positional word, which leaves a command's options to
    // its handler; otherwise "--split" would be unknown here. It also means that "info --help" is
    // not answered here: Info refuses it as an unknown option.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    // parse only reports an error, where process would print it and exit by itself, past main's
    // handling. It skips the first element as the program's name, which main did not keep, so one
    // is put in front.
    if (!parser.parse(QStringList{QStringLiteral("quilora-tool")} + arguments))
        throw TUsageError{parser.errorText()};
    QString text;
    // With both options given, help wins. The version text relies on main having set the
    // application version before this call.
    if (parser.isSet(help))
        text = parser.helpText();
    else if (parser.isSet(version))
        text = QStringLiteral("quilora-tool %1\n").arg(QCoreApplication::applicationVersion());
    else
        return std::nullopt;
    std::fputs(text.toLocal8Bit().constData(), stdout);
    return 0;
}
// Pictures and text need a GUI application, never a display. A thumbnail
// needs neither fonts nor a platform: file managers run it on every file
// they show, often sandboxed without a runtime folder, which a GUI
// application would make.
std::unique_ptr<QCoreApplication> MakeApplication(const QStringList &arguments, int &argc, char **argv)
{
    // Qt keeps the reference to argc for the life of the application, so it is passed on by
    // reference from main, whose variable outlives the object.
    if (!arguments.isEmpty() && arguments.first() == QLatin1String("thumbnail"))
        return std::make_unique<QCoreApplication>(argc, argv);
    // The platform is chosen while QGuiApplication is being constructed, so the variable must be
    // set before it. This replaces any value the caller's environment had.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::make_unique<QGuiApplication>(argc, argv);
}
} // namespace

int main(int argc, char *argv[])
{
    // The arguments as given, before the application takes its own options out of them.
    QStringList arguments;
    // Starts at 1, so the command is the first element of the list.
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    // Standard error carries only this tool's own one-line problems.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
        // Messages below fatal are dropped. Qt ends the process after a fatal one, so this line is
        // the only explanation the caller gets. The handler is installed before the application is
        // made, so it covers its start-up too.
        if (type == QtFatalMsg)
            PrintError(message);
    });
    const std::unique_ptr<QCoreApplication> application = MakeApplication(arguments, argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(QUILORA_VERSION));
    try {
        // Stands inside the try because a bad global option throws TUsageError like a bad command
        // does.
        if (const std::optional<int> done = RunGlobalOptions(arguments))
            return *done;
        return Run(arguments);
    } catch (const TUsageError &error) {
        PrintError(error.Message + QStringLiteral(" (") + UsageText() + QStringLiteral(")"));
        return ExitUsage;
    } catch (const TQuiloraError &error) {
        PrintError(error.Message());
        return ExitRefused;
    } catch (const std::bad_alloc &) {
        // std::bad_alloc is itself a std::exception, so this handler has to come before the
        // general one, which would print only the library's terse text.
        PrintError(QStringLiteral("There is not enough memory to finish \"%1\"").arg(arguments.join(QLatin1Char(' '))));
        return ExitRefused;
    } catch (const std::exception &error) {
        PrintError(QString::fromLocal8Bit(error.what()));
        return ExitRefused;
    }
}
