/*
 * Scores a played puzzle, puts the score into words, times the play and keeps the results in an
 * ini file. TPlayResult is what the comparing, the wording and the storing share. Each puzzle has
 * a section of its own, with entries for its best result alone, its best with hints, the
 * unfinished game, the numbered victories and the player's par. TPlayRecords holds only the path:
 * its methods open the file anew, and those that change something call Save() after their changes.
 * Counts read back pass through ParseCount(), which turns damage into a missing value.
 */
#include "app/QLPlayRecord.h"

#include "app/QLSettings.h"
#include "common/LangChanger.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QUrl>

bool TPlayResult::BetterThan(const TPlayResult &other) const
{
    // A result without par competes with its plain moves: 12 moves on a par of 10 are 2 over and
    // beat 11 moves without par.
    if (MovesOverPar() != other.MovesOverPar())
        return MovesOverPar() < other.MovesOverPar();
    return Milliseconds < other.Milliseconds;
}

TParStanding TPlayResult::ParStanding() const
{
    // Only a game played alone measures the player against the par.
    if (!Par || Hints > 0 || Moves <= 0)
        return TParStanding::Unrated;
    // With par 10, 9 moves are Under and 10 Reached. A game of no moves has left above, or it
    // would pass for a par beaten.
    if (Moves < *Par)
        return TParStanding::Under;
    return Moves == *Par ? TParStanding::Reached : TParStanding::Over;
}

QString PlayTimeText(qint64 milliseconds)
{
    // Negative times show as 0:00 and fractions are cut, not rounded: 1999 ms give 0:01.
    const qint64 seconds = std::max<qint64>(milliseconds, 0) / 1000;
    // 3723000 ms are 3723 seconds: 1 hour, 62 % 60 = 2 minutes and 3 seconds, shown as 1:02:03.
    const qint64 hours = seconds / 3600, minutes = seconds / 60 % 60, rest = seconds % 60;
    const QLatin1Char zero('0');
    if (hours > 0)
        return QStringLiteral("%1:%2:%3").arg(hours).arg(minutes, 2, 10, zero).arg(rest, 2, 10, zero);
    return QStringLiteral("%1:%2").arg(minutes).arg(rest, 2, 10, zero);
}

namespace
{
QString MovesText(int moves)
{
    // The number goes in as the plural count, so a translation can choose its form of the word by
    // it.
    return TMessages::Translate("%n moves", nullptr, moves);
}

} // namespace

QString PlayResultText(const TPlayResult &result)
{
    return MovesText(result.Moves) + QStringLiteral(", ") + PlayTimeText(result.Milliseconds);
}

QString PlayingText(const TPlayResult &now)
{
    // Each arg() fills the lowest numbered marker left, so a translation may put %1 and %2 in
    // either order.
    const QString moves = now.Par ? TMessages::Translate("Moves: %1 of par %2").arg(now.Moves).arg(*now.Par)
                                  : TMessages::Translate("Moves: %1").arg(now.Moves);
    QString text =
        moves + QStringLiteral("    ") + TMessages::Translate("Time: %1").arg(PlayTimeText(now.Milliseconds));
    if (now.Hints > 0)
        text += QStringLiteral("    ") + TMessages::Translate("Hints: %1").arg(now.Hints);
    return text;
}

QString SolvedText(const TPlayResult &result, const std::optional<TPlayResult> &best)
{
    QString text = TMessages::Translate("Solved in %1").arg(PlayResultText(result));
    // Under implies a par, so it can be read here. A win with hints in fewer moves than the par is
    // Unrated and gets the plain par text below.
    if (result.ParStanding() == TParStanding::Under)
        text += QStringLiteral(", ") + TMessages::Translate("par %1, beaten").arg(*result.Par);
    else if (result.Par)
        text += QStringLiteral(", ") + TMessages::Translate("par %1").arg(*result.Par);
    if (result.Hints > 0)
        text += QLatin1Char(' ') + TMessages::Translate("with %n hints", nullptr, result.Hints);
    // Only a strictly better result is named, so a first win or one that equals the best adds
    // nothing.
    if (best && best->BetterThan(result))
        text += QStringLiteral(" (") + TMessages::Translate("best: %1").arg(PlayResultText(*best)) + QLatin1Char(')');
    return text;
}

TPlayClock::TPlayClock()
    : TPlayClock([] {
          // One timer serves every clock built this way. It starts at the first reading, which is
          // harmless because the clocks use only differences between readings.
          static QElapsedTimer steady;
          if (!steady.isValid())
              steady.start();
          return steady.elapsed();
      })
{
}

TPlayClock::TPlayClock(TNow now) : FNow(std::move(now)) {}

void TPlayClock::Restart(qint64 elapsed)
{
    // Time that was running is discarded, not added: the given time replaces the whole count, a
    // negative one as zero.
    FCounted = std::max<qint64>(elapsed, 0);
    FStartedAt.reset();
}

void TPlayClock::SetTimeSource(TNow now)
{
    const bool running = Running();
    // Stopping first banks the time by the old source; a start read from one source cannot be
    // subtracted from a reading of another. A clock that was stopped stays stopped.
    SetRunning(false);
    FNow = std::move(now);
    SetRunning(running);
}

void TPlayClock::SetRunning(bool running)
{
    // Without this, switching on a running clock would move its start to now and lose the time
    // since the earlier start.
    if (running == Running())
        return;
    if (running) {
        FStartedAt = FNow();
    } else {
        // Elapsed() needs FStartedAt, so the count is taken before the reset.
        FCounted = Elapsed();
        FStartedAt.reset();
    }
}

qint64 TPlayClock::Elapsed() const
{
    // With 5000 counted, a start at 200 and now at 1200, this gives 6000. A source that steps back
    // adds nothing instead of shortening the count.
    return FStartedAt ? FCounted + std::max<qint64>(FNow() - *FStartedAt, 0) : FCounted;
}

QString PositionMark(const TLayer &cells)
{
    // Only the Ids count, in the order of the layer: a change to anything else in a cell leaves
    // the mark as it was.
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const TCell &cell : cells)
        hash.addData(QByteArrayView(reinterpret_cast<const char *>(&cell.Id), sizeof cell.Id));
    // The first 8 of the 32 hash bytes, as 16 hex digits. Marks are compared as text with those in
    // the file, so another length or hash would orphan the progress and player's pars already
    // kept.
    return QString::fromLatin1(hash.result().left(8).toHex());
}

QString PlayRecordFileName()
{
    return QFileInfo(SettingsFileName()).absolutePath() + QStringLiteral("/Results.ini");
}

namespace
{
// How the results file is named in messages.
const char *const ResultsFile = QT_TRANSLATE_NOOP("TMessages", "results file");

// A puzzle's name may hold anything a file name may, brackets included.
QString SectionOf(const QString &puzzle)
{
    // "a]b" becomes "a%5Db". The encoded name is pure ASCII, so Latin-1 loses nothing, and All()
    // decodes it to get the puzzle's name back.
    return QString::fromLatin1(QUrl::toPercentEncoding(puzzle));
}

// Far beyond any real game; larger or negative values are damage.
constexpr qint64 MostMoves = 100'000'000;
// This is 36,000,000,000, too large for 32 bits, so the first factor must be a qint64. MostMoves
// does fit an int, which the casts of moves, hints and par below rely on.
constexpr qint64 MostMilliseconds = qint64(10'000) * 3600 * 1000;

// The entries of one result: its moves, time, hints and par under names that
// begin alike ("Best", "HintBest", or none for the unfinished game).
struct TResultKeys {
    QString Moves, Time, Hints, Par;
    explicit TResultKeys(const QString &prefix)
        : Moves(prefix + QStringLiteral("Moves")), Time(prefix + QStringLiteral("Time")),
          Hints(prefix + QStringLiteral("Hints")), Par(prefix + QStringLiteral("Par"))
    {
    }
};

// The unfinished game has the bare keys "Moves", "Time", "Hints" and "Par". The double parentheses
// keep Unfinished an object; with single ones the line would declare a function.
const TResultKeys BestAlone(QStringLiteral("Best")), BestWithHints(QStringLiteral("HintBest")), Unfinished((QString()));
const QString Position = QStringLiteral("Position");

const TResultKeys &BestKeys(bool withHints)
{
    return withHints ? BestWithHints : BestAlone;
}

std::optional<qint64> ParseCount(const QString &text, qint64 most)
{
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok);
    // A value out of range is refused, not clamped. An empty text fails the conversion, so a
    // missing entry also ends here.
    if (!ok || value < 0 || value > most)
        return std::nullopt;
    return value;
}

std::optional<qint64> ReadCount(const TSettingsFile &file, const QString &section, const QString &key, qint64 most)
{
    return ParseCount(file.ReadString(section, key, QString()), most);
}

// Older entries have no hints (none were asked for) and no par (none was known).
std::optional<TPlayResult> ReadResult(const TSettingsFile &file, const QString &section, const TResultKeys &keys)
{
    const auto moves = ReadCount(file, section, keys.Moves, MostMoves);
    const auto time = ReadCount(file, section, keys.Time, MostMilliseconds);
    if (!moves || !time)
        return std::nullopt;
    // A missing entry means 0, but one that is there and unreadable makes the whole result count
    // as missing.
    const auto hints = file.HasKey(section, keys.Hints) ? ReadCount(file, section, keys.Hints, MostMoves) : 0;
    if (!hints)
        return std::nullopt;
    TPlayResult result{int(*moves), *time, int(*hints)};
    if (file.HasKey(section, keys.Par)) {
        const auto par = ReadCount(file, section, keys.Par, MostMoves);
        if (!par)
            return std::nullopt;
        result.Par = int(*par);
    }
    return result;
}

void WriteResult(TSettingsFile &file, const QString &section, const TResultKeys &keys, const TPlayResult &result)
{
    file.WriteString(section, keys.Moves, QString::number(result.Moves));
    file.WriteString(section, keys.Time, QString::number(result.Milliseconds));
    file.WriteString(section, keys.Hints, QString::number(result.Hints));
    // Without a par the old entry must go, or the par of an earlier result would be read with this
    // one.
    if (result.Par)
        file.WriteString(section, keys.Par, QString::number(*result.Par));
    else
        file.RemoveKey(section, keys.Par);
}

void Remove(TSettingsFile &file, const QString &section, const TResultKeys &keys)
{
    for (const QString &key : {keys.Moves, keys.Time, keys.Hints, keys.Par})
        file.RemoveKey(section, key);
}

// Each victory is one entry, "Solve1" the oldest kept: its UTC date, moves,
// time in milliseconds, hints and par (empty while unknown), by commas.
QString SolveKey(int number)
{
    return QStringLiteral("Solve%1").arg(number);
}

QString SolveText(const TSolve &solve)
{
    const TPlayResult &r = solve.Result;
    // 12 moves in 65000 ms without hints or par end in ",12,65000,0,": the last comma stays, so
    // there are five fields either way.
    return QStringLiteral("%1,%2,%3,%4,%5")
        .arg(solve.When.toUTC().toString(Qt::ISODate))
        .arg(r.Moves)
        .arg(r.Milliseconds)
        .arg(r.Hints)
        .arg(r.Par ? QString::number(*r.Par) : QString());
}

std::optional<TSolve> ParseSolve(const QString &text)
{
    const QStringList fields = text.split(QLatin1Char(','));
    if (fields.size() != 5)
        return std::nullopt;
    TSolve solve;
    solve.When = QDateTime::fromString(fields[0].trimmed(), Qt::ISODate);
    const auto moves = ParseCount(fields[1], MostMoves);
    const auto time = ParseCount(fields[2], MostMilliseconds);
    const auto hints = ParseCount(fields[3], MostMoves);
    if (!solve.When.isValid() || !moves || !time || !hints)
        return std::nullopt;
    // A date written with another offset, or with none and so read as local time, is brought to
    // UTC here, as TSolve promises.
    solve.When = solve.When.toUTC();
    solve.Result = {int(*moves), *time, int(*hints)};
    // An empty par is merely unknown, while one that is no valid count spoils the entry.
    if (!fields[4].trimmed().isEmpty()) {
        const auto par = ParseCount(fields[4], MostMoves);
        if (!par)
            return std::nullopt;
        solve.Result.Par = int(*par);
    }
    return solve;
}

// The kept victories; a damaged entry is passed by.
QList<TSolve> ReadSolves(const TSettingsFile &file, const QString &section)
{
    QList<TSolve> solves;
    for (int number = 1; number <= TPlayRecords::MostKeptSolves; ++number) {
        const QString key = SolveKey(number);
        // The first missing number ends the list, so entries must be numbered without gaps, as
        // WriteSolves() does.
        if (!file.HasKey(section, key))
            break;
        if (const auto solve = ParseSolve(file.ReadString(section, key, QString())))
            solves.append(*solve);
    }
    return solves;
}

void WriteSolves(TSettingsFile &file, const QString &section, const QList<TSolve> &solves)
{
    // All old entries go first, so a shorter list leaves no stale ones behind it. The list itself
    // must already be cut to MostKeptSolves, since ReadSolves() looks no further.
    for (int number = 1; number <= TPlayRecords::MostKeptSolves + 1; ++number)
        file.RemoveKey(section, SolveKey(number));
    for (qsizetype i = 0; i < solves.size(); ++i)
        file.WriteString(section, SolveKey(int(i) + 1), SolveText(solves[i]));
}

std::optional<TPlayResult> Better(const std::optional<TPlayResult> &a, const TPlayResult &b)
{
    // On a tie the earlier result stays.
    return a && !b.BetterThan(*a) ? a : b;
}

// The best of one kind: of the kept victories, and of the best entry, which
// also holds victories from before they were kept.
std::optional<TPlayResult> BestOf(const TSettingsFile &file, const QString &section, bool withHints)
{
    // The best entry also matters for new results: a victory pushed off the full list lives on
    // only there.
    std::optional<TPlayResult> best = ReadResult(file, section, BestKeys(withHints));
    for (const TSolve &solve : ReadSolves(file, section))
        if ((solve.Result.Hints > 0) == withHints)
            best = Better(best, solve.Result);
    return best;
}
} // namespace

TPlayRecords::TPlayRecords(const QString &path) : FPath(path) {}

std::optional<TPlayResult> TPlayRecords::Best(const QString &puzzle, bool withHints) const
{
    return BestOf(TSettingsFile(FPath, ResultsFile), SectionOf(puzzle), withHints);
}

QList<TPuzzleRecord> TPlayRecords::All() const
{
    const TSettingsFile file(FPath);
    QList<TPuzzleRecord> records;
    for (const QString &section : file.Sections()) {
        TPuzzleRecord record{QUrl::fromPercentEncoding(section.toLatin1()), BestOf(file, section, false),
                             BestOf(file, section, true), ReadSolves(file, section)};
        // A game left unfinished is no result.
        if (record.Best || record.HintBest || !record.Solves.isEmpty())
            records.append(std::move(record));
    }
    return records;
}

QList<TSolve> TPlayRecords::Solves(const QString &puzzle) const
{
    return ReadSolves(TSettingsFile(FPath, ResultsFile), SectionOf(puzzle));
}

std::optional<TPlayResult> TPlayRecords::Progress(const QString &puzzle, const QString &positionMark) const
{
    const TSettingsFile file(FPath, ResultsFile);
    const QString section = SectionOf(puzzle);
    // Progress of another position is not returned, but it stays in the file until it is
    // overwritten or dropped.
    if (file.ReadString(section, Position, QString()) != positionMark)
        return std::nullopt;
    return ReadResult(file, section, Unfinished);
}

namespace
{
const QString PlayerParKey = QStringLiteral("PlayerPar"), PlayerParMarkKey = QStringLiteral("PlayerParPosition");
} // namespace

std::optional<int> TPlayRecords::PlayerPar(const QString &puzzle, const QString &initialMark) const
{
    const TSettingsFile file(FPath, ResultsFile);
    const QString section = SectionOf(puzzle);
    if (file.ReadString(section, PlayerParMarkKey, QString()) != initialMark)
        return std::nullopt;
    const auto par = ReadCount(file, section, PlayerParKey, MostMoves);
    // A par of 0 counts as none.
    return par && *par > 0 ? std::optional<int>(int(*par)) : std::nullopt;
}

void TPlayRecords::SetPlayerPar(const QString &puzzle, const QString &initialMark, int moves)
{
    TSettingsFile file(FPath, ResultsFile);
    const QString section = SectionOf(puzzle);
    // There is one player's par per puzzle: mark and par are replaced together, so a par for a new
    // tangle displaces that of the old one.
    file.WriteString(section, PlayerParMarkKey, initialMark);
    file.WriteString(section, PlayerParKey, QString::number(moves));
    file.Save();
}

void TPlayRecords::SaveProgress(const QString &puzzle, const QString &positionMark, const TPlayResult &progress)
{
    TSettingsFile file(FPath, ResultsFile);
    const QString section = SectionOf(puzzle);
    file.WriteString(section, Position, positionMark);
    WriteResult(file, section, Unfinished, progress);
    file.Save();
}

std::optional<TPlayResult> TPlayRecords::RecordSolved(const QString &puzzle, const TPlayResult &result,
                                                      const QDateTime &when)
{
    TSettingsFile file(FPath, ResultsFile);
    const QString section = SectionOf(puzzle);
    const bool withHints = result.Hints > 0;
    // Read before the victory is added, so that the caller gets the best to compare it with, or
    // nothing at the first win of this kind.
    const std::optional<TPlayResult> best = BestOf(file, section, withHints);
    // The unfinished game is over.
    Remove(file, section, Unfinished);
    file.RemoveKey(section, Position);
    QList<TSolve> solves = ReadSolves(file, section);
    solves.append({when.toUTC(), result});
    // The oldest go from the front: with 101 victories the first is removed and the new one stays
    // at the end.
    if (solves.size() > MostKeptSolves)
        solves.remove(0, solves.size() - MostKeptSolves);
    WriteSolves(file, section, solves);
    // The best entry is what earlier versions of the game read.
    WriteResult(file, section, BestKeys(withHints), *Better(best, result));
    file.Save();
    return best;
}

void TPlayRecords::DropProgress(const QString &puzzle)
{
    TSettingsFile file(FPath, ResultsFile);
    const QString section = SectionOf(puzzle);
    // The player's par is left alone; its own mark tells whether it fits the new tangle.
    if (!file.HasKey(section, Position) && !file.HasKey(section, Unfinished.Moves))
        return; // nothing kept: the file stays as it is
    Remove(file, section, Unfinished);
    file.RemoveKey(section, Position);
    file.Save();
}

void TPlayRecords::Forget(const QString &puzzle)
{
    TSettingsFile file(FPath, ResultsFile);
    const QString section = SectionOf(puzzle);
    // One key stands for each kind of entry. Another kind added to the section needs its key here
    // too, or a puzzle with nothing else would not be forgotten.
    if (!file.HasKey(section, Position) && !file.HasKey(section, BestAlone.Moves) &&
        !file.HasKey(section, BestWithHints.Moves) && !file.HasKey(section, SolveKey(1)) &&
        !file.HasKey(section, PlayerParKey))
        return; // nothing kept: the file stays as it is
    file.RemoveSection(section);
    file.Save();
}
