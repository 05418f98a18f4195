<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>TBoardSpeech</name>
    <message numerus="yes">
        <source>Hint: row %1, %n cells to the right</source>
        <translation>
            <numerusform>Hint: row %1, %n cell to the right</numerusform>
            <numerusform>Hint: row %1, %n cells to the right</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hint: row %1, %n cells to the left</source>
        <translation>
            <numerusform>Hint: row %1, %n cell to the left</numerusform>
            <numerusform>Hint: row %1, %n cells to the left</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hint: column %1, %n cells down</source>
        <translation>
            <numerusform>Hint: column %1, %n cell down</numerusform>
            <numerusform>Hint: column %1, %n cells down</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hint: column %1, %n cells up</source>
        <translation>
            <numerusform>Hint: column %1, %n cell up</numerusform>
            <numerusform>Hint: column %1, %n cells up</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TMessages</name>
    <message numerus="yes">
        <source>%n moves</source>
        <translation>
            <numerusform>%n move</numerusform>
            <numerusform>%n moves</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>with %n hints</source>
        <translation>
            <numerusform>with %n hint</numerusform>
            <numerusform>with %n hints</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n fresh puzzles are added.</source>
        <translation>
            <numerusform>%n fresh puzzle is added.</numerusform>
            <numerusform>%n fresh puzzles are added.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> And %n more puzzles were left out.</source>
        <translation>
            <numerusform> And %n more puzzle was left out.</numerusform>
            <numerusform> And %n more puzzles were left out.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Under par by %n moves — a new par for this puzzle</source>
        <translation>
            <numerusform>Under par by %n move — a new par for this puzzle</numerusform>
            <numerusform>Under par by %n moves — a new par for this puzzle</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Under par by %n moves</source>
        <translation>
            <numerusform>Under par by %n move</numerusform>
            <numerusform>Under par by %n moves</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TPuzzleTable</name>
    <message numerus="yes">
        <source>%n moves, par %1</source>
        <translation>
            <numerusform>%n move, par %1</numerusform>
            <numerusform>%n moves, par %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n moves, par not known</source>
        <translation>
            <numerusform>%n move, par not known</numerusform>
            <numerusform>%n moves, par not known</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TSolveChart</name>
    <message numerus="yes">
        <source>%1: %n solves, %2 moves over par, %3 each</source>
        <translation>
            <numerusform>%1: %n solve, %2 moves over par, %3 each</numerusform>
            <numerusform>%1: %n solves, %2 moves over par, %3 each</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TStatisticsForm</name>
    <message numerus="yes">
        <source>%n puzzles</source>
        <translation>
            <numerusform>%n puzzle</numerusform>
            <numerusform>%n puzzles</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n solves</source>
        <translation>
            <numerusform>%n solve</numerusform>
            <numerusform>%n solves</numerusform>
        </translation>
    </message>
</context>
</TS>