<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- A few texts in German for the tests: a menu title, a dialog label longer than its
     template's room, a template with its arguments in another order, a value that must
     not be translated, and a word that is a dialog label in one context and a column in another. -->
<TS version="2.1" language="de">
<context>
    <name>MainFrame</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
</context>
<context>
    <name>Lists</name>
    <message>
        <source>Polar</source>
        <translation>Pol.</translation>
    </message>
</context>
<context>
    <name>DialogTexts</name>
    <message>
        <source>Polar</source>
        <translation>Polarisation</translation>
    </message>
    <message>
        <source>Channel Name :</source>
        <translation>Name des Fernsehkanals im Empfänger :</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>This Satellite don&apos;t delete. %1 have %2 channel(s)</source>
        <translation>%2 Kanäle liegen auf %1: Satellit nicht gelöscht</translation>
    </message>
    <message>
        <source>Hotbird</source>
        <translation>Heißvogel</translation>
    </message>
</context>
<context>
    <name>Check</name>
    <message>
        <source>Satellite %1 &quot;%2&quot;</source>
        <translation>Satellit %1 „%2“</translation>
    </message>
    <message>
        <source>%1: id %2 is above 127</source>
        <translation>%1: Kennung %2 ist größer als 127</translation>
    </message>
</context>
</TS>
