<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en">
<context>
    <name>HistoryModel</name>
    <message numerus="yes">
        <source>Streak: %n day(s)</source>
        <comment>days in a row with at least one session</comment>
        <translation>
            <numerusform>Streak: %n day</numerusform>
            <numerusform>Streak: %n days</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LocalizedText</name>
    <message numerus="yes">
        <source>%n min</source>
        <comment>a number of minutes</comment>
        <translation>
            <numerusform>%n min</numerusform>
            <numerusform>%n min</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n session(s)</source>
        <comment>a number of work sessions</comment>
        <translation>
            <numerusform>%n session</numerusform>
            <numerusform>%n sessions</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProblemReports</name>
    <message numerus="yes">
        <source>%n problem(s) recorded</source>
        <comment>the number of entries in the crash log</comment>
        <translation>
            <numerusform>%n problem recorded</numerusform>
            <numerusform>%n problems recorded</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TimerPage</name>
    <message numerus="yes">
        <source>%1, %n minutes so far</source>
        <translation>
            <numerusform>%1, %n minute so far</numerusform>
            <numerusform>%1, %n minutes so far</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n minutes left</source>
        <translation>
            <numerusform>%1, %n minute left</numerusform>
            <numerusform>%1, %n minutes left</numerusform>
        </translation>
    </message>
</context>
</TS>
