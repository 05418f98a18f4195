<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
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
</context>
</TS>
