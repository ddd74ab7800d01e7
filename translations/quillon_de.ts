<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AppMessages</name>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>STB Files (*.cdb)</source>
        <translation>STB-Dateien (*.cdb)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Als PDF exportieren</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>The channel lists could not be printed: the printer did not start.</source>
        <translation>Die Senderlisten konnten nicht gedruckt werden: Der Drucker ist nicht gestartet.</translation>
    </message>
    <message>
        <source>Failed to write the PDF file %1: %2</source>
        <translation>Die PDF-Datei %1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Import Channel Order</source>
        <translation>Senderreihenfolge importieren</translation>
    </message>
    <message>
        <source>Channel Orders (*.csv *.cdb)</source>
        <translation>Senderreihenfolgen (*.csv *.cdb)</translation>
    </message>
    <message>
        <source>Failed to export the database.</source>
        <translation>Die Datenbank konnte nicht exportiert werden.</translation>
    </message>
    <message>
        <source>Cannot take a channel order from &apos;%1&apos;: %2.</source>
        <translation>Aus „%1“ kann keine Senderreihenfolge übernommen werden: %2.</translation>
    </message>
    <message>
        <source>Compare With</source>
        <translation>Vergleichen mit</translation>
    </message>
    <message>
        <source>Cannot compare with &apos;%1&apos;: %2.</source>
        <translation>Vergleich mit „%1“ nicht möglich: %2.</translation>
    </message>
    <message>
        <source>Compare the received database with the one that was open before the download?</source>
        <translation>Die empfangene Datenbank mit der vor dem Herunterladen geöffneten vergleichen?</translation>
    </message>
    <message>
        <source>the database before the download</source>
        <translation>die Datenbank vor dem Herunterladen</translation>
    </message>
    <message>
        <source>Import Transponders</source>
        <translation>Transponder importieren</translation>
    </message>
    <message>
        <source>Transponder Lists (*.xml *.ini)</source>
        <translation>Transponderlisten (*.xml *.ini)</translation>
    </message>
    <message>
        <source>Cannot read a transponder list from &apos;%1&apos;: %2.</source>
        <translation>Aus „%1“ kann keine Transponderliste gelesen werden: %2.</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Änderungen an %1 speichern?</translation>
    </message>
    <message>
        <source>Discard the changes and reload %1?</source>
        <translation>Änderungen verwerfen und %1 neu laden?</translation>
    </message>
    <message>
        <source>Failed to open document.</source>
        <translation>Das Dokument konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Failed to save document.</source>
        <translation>Das Dokument konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a channel database.</source>
        <translation>„%1“ ist keine Senderdatenbank.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is shorter than a channel database: the last %2 bytes are missing and read as erased.</source>
        <translation>„%1“ ist kürzer als eine Senderdatenbank: Die letzten %2 Bytes fehlen und werden als gelöscht gelesen.</translation>
    </message>
    <message>
        <source>The %1 channel list&apos;s count is damaged; Channel &gt; Check Database can recover %2 channels.</source>
        <translation>Die Anzahl der %1-Senderliste ist beschädigt; Sender &gt; Datenbank prüfen kann %2 Sender wiederherstellen.</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>UF</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation>RF</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Zuletzt geöffnete Datei</translation>
    </message>
    <message>
        <source>About Tunerdesk</source>
        <translation>Über Tunerdesk</translation>
    </message>
    <message>
        <source>Quillon Tools Version 2.1</source>
        <translation>Quillon Tools Version 2.1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>radio</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>JSON, every list (*.json)</source>
        <translation>JSON, alle Listen (*.json)</translation>
    </message>
    <message>
        <source>CSV, TV channels (*.csv)</source>
        <translation>CSV, TV-Sender (*.csv)</translation>
    </message>
    <message>
        <source>CSV, radio channels (*.csv)</source>
        <translation>CSV, Radiosender (*.csv)</translation>
    </message>
    <message>
        <source>CSV, favourite lists (*.csv)</source>
        <translation>CSV, Favoritenlisten (*.csv)</translation>
    </message>
    <message>
        <source>CSV, satellites (*.csv)</source>
        <translation>CSV, Satelliten (*.csv)</translation>
    </message>
    <message>
        <source>CSV, transponders (*.csv)</source>
        <translation>CSV, Transponder (*.csv)</translation>
    </message>
    <message>
        <source>satellites.xml, satellites and transponders (*.xml)</source>
        <translation>satellites.xml, Satelliten und Transponder (*.xml)</translation>
    </message>
    <message>
        <source>The file it replaces could not be kept as a backup: %1</source>
        <translation>Die ersetzte Datei konnte nicht als Sicherungskopie behalten werden: %1</translation>
    </message>
    <message>
        <source>%1: not a regular file</source>
        <translation>%1: keine reguläre Datei</translation>
    </message>
    <message>
        <source>&amp;Character Set</source>
        <translation>&amp;Zeichensatz</translation>
    </message>
    <message>
        <source>&amp;Automatic (from the language)</source>
        <translation>&amp;Automatisch (nach der Sprache)</translation>
    </message>
    <message>
        <source>Read and write satellite names in the character set of your language: %1</source>
        <translation>Satellitennamen im Zeichensatz Ihrer Sprache lesen und schreiben: %1</translation>
    </message>
    <message>
        <source>Read and write satellite names in this character set</source>
        <translation>Satellitennamen in diesem Zeichensatz lesen und schreiben</translation>
    </message>
    <message>
        <source>Take From Another Database</source>
        <translation>Aus anderer Datenbank übernehmen</translation>
    </message>
    <message>
        <source>Cannot take channels from &apos;%1&apos;: %2.</source>
        <translation>Aus „%1“ können keine Sender übernommen werden: %2.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; was shorter than a channel database: its last %2 bytes were read as erased. Uploading it replaces the receiver&apos;s %3 with erased data. Upload it anyway?</source>
        <translation>„%1“ war kürzer als eine Senderdatenbank: Die letzten %2 Bytes wurden als gelöscht gelesen. Beim Hochladen werden im Receiver diese Bereiche durch gelöschte Daten ersetzt: %3. Trotzdem hochladen?</translation>
    </message>
    <message>
        <source>HD Tunerdesk Editor</source>
        <translation>HD-Tunerdesk-Editor</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 gespeichert</translation>
    </message>
    <message>
        <source>Reverted to %1</source>
        <translation>Auf %1 zurückgesetzt</translation>
    </message>
    <message>
        <source>Imported the channel order of %1</source>
        <translation>Senderreihenfolge von %1 importiert</translation>
    </message>
    <message>
        <source>Check Database...</source>
        <translation>Datenbank prüfen...</translation>
    </message>
</context>
<context>
    <name>ChannelReport</name>
    <message>
        <source>1 channel</source>
        <translation>1 Sender</translation>
    </message>
    <message>
        <source>%1 channels</source>
        <translation>%1 Sender</translation>
    </message>
    <message>
        <source>%1 (continued)</source>
        <translation>%1 (Fortsetzung)</translation>
    </message>
    <message>
        <source>No channels</source>
        <translation>Keine Sender</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
</context>
<context>
    <name>Check</name>
    <message>
        <source>TV</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>%1 %2 &quot;%3&quot;</source>
        <translation>%1 %2 „%3“</translation>
    </message>
    <message>
        <source>%1 record %2 &quot;%3&quot;</source>
        <translation>%1-Datensatz %2 „%3“</translation>
    </message>
    <message>
        <source>Satellite %1 &quot;%2&quot;</source>
        <translation>Satellit %1 „%2“</translation>
    </message>
    <message>
        <source>Transponder %1 (%2 %3, satellite id %4)</source>
        <translation>Transponder %1 (%2 %3, Satelliten-ID %4)</translation>
    </message>
    <message>
        <source>transponder %1 (%2 %3, satellite id %4)</source>
        <translation>Transponder %1 (%2 %3, Satelliten-ID %4)</translation>
    </message>
    <message>
        <source>Favourite list %1 &quot;%2&quot;</source>
        <translation>Favoritenliste %1 „%2“</translation>
    </message>
    <message>
        <source>%1 record %2 (outside the table)</source>
        <translation>%1-Datensatz %2 (außerhalb der Tabelle)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>its satellite lists 200 transponders already</source>
        <translation>sein Satellit führt bereits 200 Transponder</translation>
    </message>
    <message>
        <source>its satellite id is above 127</source>
        <translation>seine Satelliten-ID ist größer als 127</translation>
    </message>
    <message>
        <source>no satellite has its id and the satellite table is full</source>
        <translation>kein Satellit hat seine ID, und die Satellitentabelle ist voll</translation>
    </message>
    <message>
        <source>the satellite added for its id lists 200 transponders already</source>
        <translation>der für seine ID hinzugefügte Satellit führt bereits 200 Transponder</translation>
    </message>
    <message>
        <source>Duplicate channels</source>
        <translation>Doppelte Sender</translation>
    </message>
    <message>
        <source>Order-list entries outside the table</source>
        <translation>Einträge der Reihenfolgeliste außerhalb der Tabelle</translation>
    </message>
    <message>
        <source>Order-list entries at free records</source>
        <translation>Einträge der Reihenfolgeliste auf freien Datensätzen</translation>
    </message>
    <message>
        <source>Order-list entries repeating a record</source>
        <translation>Einträge der Reihenfolgeliste, die einen Datensatz wiederholen</translation>
    </message>
    <message>
        <source>Channels no order list shows</source>
        <translation>Sender, die keine Reihenfolgeliste zeigt</translation>
    </message>
    <message>
        <source>Channels on a transponder outside the table</source>
        <translation>Sender auf einem Transponder außerhalb der Tabelle</translation>
    </message>
    <message>
        <source>Channels on a free transponder</source>
        <translation>Sender auf einem freien Transponder</translation>
    </message>
    <message>
        <source>Channels whose transponder names no satellite</source>
        <translation>Sender, deren Transponder keinen Satelliten nennt</translation>
    </message>
    <message>
        <source>Transponders in use that no satellite lists</source>
        <translation>Genutzte Transponder, die kein Satellit führt</translation>
    </message>
    <message>
        <source>Transponders in use that no satellite lists or can take</source>
        <translation>Genutzte Transponder, die kein Satellit führt oder aufnehmen kann</translation>
    </message>
    <message>
        <source>Satellites listing more than 200 transponders</source>
        <translation>Satelliten mit mehr als 200 Transpondern</translation>
    </message>
    <message>
        <source>Satellites listing a transponder outside the table</source>
        <translation>Satelliten, die einen Transponder außerhalb der Tabelle führen</translation>
    </message>
    <message>
        <source>Satellites listing a free transponder</source>
        <translation>Satelliten, die einen freien Transponder führen</translation>
    </message>
    <message>
        <source>Transponders listed more than once</source>
        <translation>Mehrfach geführte Transponder</translation>
    </message>
    <message>
        <source>Transponders no channel uses</source>
        <translation>Transponder, die kein Sender nutzt</translation>
    </message>
    <message>
        <source>Duplicate satellite ids</source>
        <translation>Doppelte Satelliten-IDs</translation>
    </message>
    <message>
        <source>Satellite ids above 127</source>
        <translation>Satelliten-IDs über 127</translation>
    </message>
    <message>
        <source>Satellite id flags that disagree with the table</source>
        <translation>Satelliten-ID-Markierungen, die nicht zur Tabelle passen</translation>
    </message>
    <message>
        <source>Stored satellite CRC</source>
        <translation>Gespeicherte Satelliten-CRC</translation>
    </message>
    <message>
        <source>Favourites no order list shows</source>
        <translation>Favoriten, die keine Reihenfolgeliste zeigt</translation>
    </message>
    <message>
        <source>Favourites repeated in a list</source>
        <translation>Favoriten, die in einer Liste mehrfach vorkommen</translation>
    </message>
    <message>
        <source>Favourite bits that disagree with the lists</source>
        <translation>Favoriten-Bits, die nicht zu den Listen passen</translation>
    </message>
    <message>
        <source>Counts the load set to 0</source>
        <translation>Anzahlen, die beim Laden auf 0 gesetzt wurden</translation>
    </message>
    <message>
        <source>Favourite entries the load replaced</source>
        <translation>Favoriteneinträge, die beim Laden ersetzt wurden</translation>
    </message>
    <message>
        <source>%1 %2: record %3 is outside the %4 table (%5 records)</source>
        <translation>%1 %2: Datensatz %3 liegt außerhalb der %4-Tabelle (%5 Datensätze)</translation>
    </message>
    <message>
        <source>%1 %2: record %3 is already channel %4</source>
        <translation>%1 %2: Datensatz %3 ist bereits Sender %4</translation>
    </message>
    <message>
        <source>%1 %2: record %3 is a free slot</source>
        <translation>%1 %2: Datensatz %3 ist ein freier Platz</translation>
    </message>
    <message>
        <source>%1 is in use, but no order list shows it</source>
        <translation>%1 ist belegt, aber keine Reihenfolgeliste zeigt ihn</translation>
    </message>
    <message>
        <source>%1: transponder %2 is outside the table</source>
        <translation>%1: Transponder %2 liegt außerhalb der Tabelle</translation>
    </message>
    <message>
        <source>%1: transponder %2 is a free slot</source>
        <translation>%1: Transponder %2 ist ein freier Platz</translation>
    </message>
    <message>
        <source>%1: %2 names no satellite</source>
        <translation>%1: %2 nennt keinen Satelliten</translation>
    </message>
    <message>
        <source>%1: the same channel as %2 (%3, service id %4)</source>
        <translation>%1: derselbe Sender wie %2 (%3, Service-ID %4)</translation>
    </message>
    <message>
        <source>%1: id %2 is above 127</source>
        <translation>%1: ID %2 ist größer als 127</translation>
    </message>
    <message>
        <source>%1: id %2 is also the id of %3</source>
        <translation>%1: ID %2 ist auch die ID von %3</translation>
    </message>
    <message>
        <source>%1: lists %2 transponders, more than 200</source>
        <translation>%1: führt %2 Transponder, mehr als 200</translation>
    </message>
    <message>
        <source>%1, transponder row %2: index %3 is outside the table</source>
        <translation>%1, Transponderzeile %2: Index %3 liegt außerhalb der Tabelle</translation>
    </message>
    <message>
        <source>%1, transponder row %2: slot %3 is free</source>
        <translation>%1, Transponderzeile %2: Platz %3 ist frei</translation>
    </message>
    <message>
        <source>%1, transponder row %2: %3 is already row %4</source>
        <translation>%1, Transponderzeile %2: %3 ist bereits Zeile %4</translation>
    </message>
    <message>
        <source>%1, transponder row %2: %3 is listed by %4</source>
        <translation>%1, Transponderzeile %2: %3 wird von %4 geführt</translation>
    </message>
    <message>
        <source>%1 is in use by channels, but no satellite lists it, and %2</source>
        <translation>%1 wird von Sendern genutzt, aber kein Satellit führt ihn, und %2</translation>
    </message>
    <message>
        <source>%1 is in use, but no satellite lists it%2</source>
        <translation>%1 wird genutzt, aber kein Satellit führt ihn%2</translation>
    </message>
    <message>
        <source>; no channel uses it</source>
        <translation>; kein Sender nutzt ihn</translation>
    </message>
    <message>
        <source>%1, transponder row %2: %3 carries no channel</source>
        <translation>%1, Transponderzeile %2: %3 trägt keinen Sender</translation>
    </message>
    <message>
        <source>Satellite id %1 is marked as taken, but no satellite has it</source>
        <translation>Satelliten-ID %1 ist als belegt markiert, aber kein Satellit hat sie</translation>
    </message>
    <message>
        <source>Satellite id %1 is marked as free, but %2 has it</source>
        <translation>Satelliten-ID %1 ist als frei markiert, aber %2 hat sie</translation>
    </message>
    <message>
        <source>%1, entry %2: %3 names no channel</source>
        <translation>%1, Eintrag %2: %3 nennt keinen Sender</translation>
    </message>
    <message>
        <source>%1, entry %2: %3 is already entry %4</source>
        <translation>%1, Eintrag %2: %3 ist bereits Eintrag %4</translation>
    </message>
    <message>
        <source>%1: its favourite bits name lists %2, but the lists that hold it are %3</source>
        <translation>%1: Seine Favoriten-Bits nennen die Listen %2, aber die Listen, die ihn enthalten, sind %3</translation>
    </message>
    <message>
        <source>The satellite table has no marker (0x%1 0x%2 instead of 0xA5 0xA5)</source>
        <translation>Die Satellitentabelle hat keine Kennung (0x%1 0x%2 statt 0xA5 0xA5)</translation>
    </message>
    <message>
        <source>The stored satellite CRC 0x%1 does not match the table (0x%2)</source>
        <translation>Die gespeicherte Satelliten-CRC 0x%1 passt nicht zur Tabelle (0x%2)</translation>
    </message>
    <message>
        <source>The %1 order list&apos;s count %2 is outside 0 to %3; it was loaded as 0</source>
        <translation>Die Anzahl %2 der %1-Reihenfolgeliste liegt außerhalb von 0 bis %3; sie wurde als 0 geladen</translation>
    </message>
    <message>
        <source>%1: its count %2 is outside 0 to 150; it was loaded as 0</source>
        <translation>%1: Die Anzahl %2 liegt außerhalb von 0 bis 150; sie wurde als 0 geladen</translation>
    </message>
    <message>
        <source>%1, entry %2: %3; it was loaded as TV record 0</source>
        <translation>%1, Eintrag %2: %3; er wurde als TV-Datensatz 0 geladen</translation>
    </message>
    <message>
        <source>%1: entry %2 removed (0x%3 was outside its table)</source>
        <translation>%1: Eintrag %2 entfernt (0x%3 lag außerhalb seiner Tabelle)</translation>
    </message>
    <message>
        <source>%1: entry %2 (0x%3, outside its table) accepted as loaded</source>
        <translation>%1: Eintrag %2 (0x%3, außerhalb seiner Tabelle) wie geladen übernommen</translation>
    </message>
    <message>
        <source>The %1 order list&apos;s count %2 is written as %3, the channels it now lists</source>
        <translation>Die Anzahl %2 der %1-Reihenfolgeliste wird als %3 geschrieben, die Zahl der Sender, die sie jetzt führt</translation>
    </message>
    <message>
        <source>%1: count %2 is written as %3, the entries it now holds</source>
        <translation>%1: Die Anzahl %2 wird als %3 geschrieben, die Zahl der Einträge, die sie jetzt enthält</translation>
    </message>
    <message>
        <source>The satellite CRC is written anew (0x%1)</source>
        <translation>Die Satelliten-CRC wird neu geschrieben (0x%1)</translation>
    </message>
    <message>
        <source>%1: transponder count %2 cut to 200</source>
        <translation>%1: Transponderanzahl %2 auf 200 gekürzt</translation>
    </message>
    <message>
        <source>outside the table</source>
        <translation>außerhalb der Tabelle</translation>
    </message>
    <message>
        <source>a free slot</source>
        <translation>ein freier Platz</translation>
    </message>
    <message>
        <source>listed elsewhere</source>
        <translation>anderswo geführt</translation>
    </message>
    <message>
        <source>%1: transponder row %2 (index %3, %4) removed</source>
        <translation>%1: Transponderzeile %2 (Index %3, %4) entfernt</translation>
    </message>
    <message>
        <source>%1: released; no channel uses it</source>
        <translation>%1: freigegeben; kein Sender nutzt ihn</translation>
    </message>
    <message>
        <source>%1: listed again under %2, whose id it carries</source>
        <translation>%1: erneut unter %2 geführt, dessen ID er trägt</translation>
    </message>
    <message>
        <source>%1 added for satellite id %2, which transponders in use carry</source>
        <translation>%1 für Satelliten-ID %2 hinzugefügt, die genutzte Transponder tragen</translation>
    </message>
    <message>
        <source>%1: listed under %2</source>
        <translation>%1: unter %2 geführt</translation>
    </message>
    <message>
        <source>%1 listed again %2</source>
        <translation>%1 erneut %2 aufgenommen</translation>
    </message>
    <message>
        <source>from past the list&apos;s count</source>
        <translation>aus dem Bereich hinter der Listenanzahl</translation>
    </message>
    <message>
        <source>at the end of its list</source>
        <translation>am Ende seiner Liste</translation>
    </message>
    <message>
        <source>already listed</source>
        <translation>bereits geführt</translation>
    </message>
    <message>
        <source>%1 %2: entry removed (record %3, %4)</source>
        <translation>%1 %2: Eintrag entfernt (Datensatz %3, %4)</translation>
    </message>
    <message>
        <source>%1 removed, a duplicate of %2%3</source>
        <translation>%1 entfernt, ein Duplikat von %2%3</translation>
    </message>
    <message>
        <source> (favourite lists %1 now hold it)</source>
        <translation> (die Favoritenlisten %1 enthalten ihn jetzt)</translation>
    </message>
    <message>
        <source>no channel</source>
        <translation>kein Sender</translation>
    </message>
    <message>
        <source>already in the list</source>
        <translation>bereits in der Liste</translation>
    </message>
    <message>
        <source>%1: entry %2 (%3, %4) removed</source>
        <translation>%1: Eintrag %2 (%3, %4) entfernt</translation>
    </message>
    <message>
        <source>%1: favourite bits set to lists %2 (were %3)</source>
        <translation>%1: Favoriten-Bits auf die Listen %2 gesetzt (vorher %3)</translation>
    </message>
    <message>
        <source>Satellite id %1 marked as %2</source>
        <translation>Satelliten-ID %1 als %2 markiert</translation>
    </message>
    <message>
        <source>taken</source>
        <translation>belegt</translation>
    </message>
    <message>
        <source>free</source>
        <translation>frei</translation>
    </message>
    <message>
        <source>Channels of the same service (Channel &gt; Find Duplicates)</source>
        <translation>Sender mit demselben Service (Sender &gt; Duplikate suchen)</translation>
    </message>
    <message>
        <source>%1: the same service as %2 (%3, service id %4)</source>
        <translation>%1: derselbe Service wie %2 (%3, Service-ID %4)</translation>
    </message>
</context>
<context>
    <name>CodePage</name>
    <message>
        <source>unknown code page &apos;%1&apos;</source>
        <translation>unbekannte Codepage „%1“</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a code page in which ASCII is itself; use a single- or double-byte code page (such as CP1252, CP1251 or CP932) or UTF-8</source>
        <translation>„%1“ ist keine Codepage, in der ASCII unverändert enthalten ist; verwenden Sie eine Single- oder Double-Byte-Codepage (etwa CP1252, CP1251 oder CP932) oder UTF-8</translation>
    </message>
    <message>
        <source>QUILLON_CODEPAGE: %1; satellite names use the code page of the language, %2</source>
        <translation>QUILLON_CODEPAGE: %1; Satellitennamen verwenden die Codepage der Sprache, %2</translation>
    </message>
</context>
<context>
    <name>CommandTable</name>
    <message>
        <source>%1 (%2)</source>
        <comment>a tooltip and its key</comment>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>Compare</name>
    <message>
        <source>%1 record %2</source>
        <translation>%1-Datensatz %2</translation>
    </message>
    <message>
        <source>record %1</source>
        <translation>Datensatz %1</translation>
    </message>
    <message>
        <source>renamed from &apos;%1&apos;</source>
        <translation>umbenannt von „%1“</translation>
    </message>
    <message>
        <source>%1 added at %2</source>
        <translation>%1 bei %2 hinzugefügt</translation>
    </message>
    <message>
        <source>%1 added</source>
        <translation>%1 hinzugefügt</translation>
    </message>
    <message>
        <source>%1 removed from %2</source>
        <translation>%1 aus %2 entfernt</translation>
    </message>
    <message>
        <source>%1 removed</source>
        <translation>%1 entfernt</translation>
    </message>
    <message>
        <source>%1 moved from %2 to %3</source>
        <translation>%1 von %2 nach %3 verschoben</translation>
    </message>
    <message>
        <source>%1 changed: %2</source>
        <translation>%1 geändert: %2</translation>
    </message>
</context>
<context>
    <name>ContextMenus</name>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete Channels on This Satellite</source>
        <translation>Sender auf diesem Satelliten löschen</translation>
    </message>
    <message>
        <source>Delete Channels on This Transponder</source>
        <translation>Sender auf diesem Transponder löschen</translation>
    </message>
    <message>
        <source>Cut             ( Ctrl + X )</source>
        <translation>Ausschneiden (Strg+X)</translation>
    </message>
    <message>
        <source>Copy           (Ctrl + C )</source>
        <translation>Kopieren (Strg+C)</translation>
    </message>
    <message>
        <source>Paste          (Ctrl + V)</source>
        <translation>Einfügen (Strg+V)</translation>
    </message>
    <message>
        <source>Go to X</source>
        <translation>Gehe zu X</translation>
    </message>
    <message>
        <source>Move to X</source>
        <translation>Verschieben nach X</translation>
    </message>
    <message>
        <source>Search Channel Name</source>
        <translation>Sendername suchen</translation>
    </message>
    <message>
        <source>Add to Fav List</source>
        <translation>Zur Favoritenliste hinzufügen</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>Ganz nach oben</translation>
    </message>
    <message>
        <source>Move to Bottom</source>
        <translation>Ganz nach unten</translation>
    </message>
    <message>
        <source>Sort...</source>
        <translation>Sortieren...</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Sperren</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Entsperren</translation>
    </message>
    <message>
        <source>Cut           ( Ctrl + X )</source>
        <translation>Ausschneiden (Strg+X)</translation>
    </message>
    <message>
        <source>Copy         (Ctrl + C )</source>
        <translation>Kopieren (Strg+C)</translation>
    </message>
    <message>
        <source>Paste         (Ctrl + V)</source>
        <translation>Einfügen (Strg+V)</translation>
    </message>
    <message>
        <source>View Other Fav List</source>
        <translation>Andere Favoritenliste anzeigen</translation>
    </message>
    <message>
        <source>Edit the current row</source>
        <translation>Aktuelle Zeile bearbeiten</translation>
    </message>
    <message>
        <source>Delete the selected rows</source>
        <translation>Ausgewählte Zeilen löschen</translation>
    </message>
    <message>
        <source>Copy the selected rows</source>
        <translation>Ausgewählte Zeilen kopieren</translation>
    </message>
    <message>
        <source>Cut the selected rows, to paste them elsewhere</source>
        <translation>Ausgewählte Zeilen ausschneiden, um sie an anderer Stelle einzufügen</translation>
    </message>
    <message>
        <source>Paste the rows cut or copied</source>
        <translation>Ausgeschnittene oder kopierte Zeilen einfügen</translation>
    </message>
    <message>
        <source>Cancel a cut</source>
        <translation>Ausschneiden abbrechen</translation>
    </message>
    <message>
        <source>Move the selected rows one row up</source>
        <translation>Ausgewählte Zeilen eine Zeile nach oben verschieben</translation>
    </message>
    <message>
        <source>Move the selected rows one row down</source>
        <translation>Ausgewählte Zeilen eine Zeile nach unten verschieben</translation>
    </message>
    <message>
        <source>Move the selected rows to the top</source>
        <translation>Ausgewählte Zeilen ganz nach oben verschieben</translation>
    </message>
    <message>
        <source>Move the selected rows to the bottom</source>
        <translation>Ausgewählte Zeilen ganz nach unten verschieben</translation>
    </message>
</context>
<context>
    <name>DialogTexts</name>
    <message>
        <source>Enter a positive integer.</source>
        <translation>Geben Sie eine positive ganze Zahl ein.</translation>
    </message>
    <message>
        <source>Enter an integer between %1 and %2.</source>
        <translation>Geben Sie eine ganze Zahl zwischen %1 und %2 ein.</translation>
    </message>
    <message>
        <source>Enter no more than %1 characters.</source>
        <translation>Geben Sie höchstens %1 Zeichen ein.</translation>
    </message>
    <message>
        <source>Edit Channel</source>
        <translation>Sender bearbeiten</translation>
    </message>
    <message>
        <source>Add New Satellite</source>
        <translation>Neuen Satelliten hinzufügen</translation>
    </message>
    <message>
        <source>Satellite Edit</source>
        <translation>Satellit bearbeiten</translation>
    </message>
    <message>
        <source>TP Edit - %1</source>
        <translation>TP bearbeiten – %1</translation>
    </message>
    <message>
        <source>TP New - %1</source>
        <translation>Neuer TP – %1</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertikal</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Find Channel Name</source>
        <translation>Sendername suchen</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Prev</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Go to Line</source>
        <translation>Gehe zu Zeile</translation>
    </message>
    <message>
        <source>Go to..</source>
        <translation>Gehe zu ...</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Los</translation>
    </message>
    <message>
        <source>Channel Move</source>
        <translation>Sender verschieben</translation>
    </message>
    <message>
        <source>Move to..</source>
        <translation>Verschieben nach ...</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Channel Name :</source>
        <translation>Sendername:</translation>
    </message>
    <message>
        <source>Video PID :</source>
        <translation>Video-PID:</translation>
    </message>
    <message>
        <source>Audio PID :</source>
        <translation>Audio-PID:</translation>
    </message>
    <message>
        <source>PCR PID :</source>
        <translation>PCR-PID:</translation>
    </message>
    <message>
        <source>VIDEO CODEC:</source>
        <translation>Video-Codec:</translation>
    </message>
    <message>
        <source>AUDIO CODEC:</source>
        <translation>Audio-Codec:</translation>
    </message>
    <message>
        <source>Service ID:</source>
        <translation>Service-ID:</translation>
    </message>
    <message>
        <source>Provider :</source>
        <translation>Anbieter:</translation>
    </message>
    <message>
        <source>Parent Lock</source>
        <translation>Kindersicherung</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Sperren</translation>
    </message>
    <message>
        <source>UnLock</source>
        <translation>Entsperren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Satellite Name</source>
        <translation>Satellitenname</translation>
    </message>
    <message>
        <source>LNB Type</source>
        <translation>LNB-Typ</translation>
    </message>
    <message>
        <source>LNB Freq</source>
        <translation>LNB-Frequenz</translation>
    </message>
    <message>
        <source>DiSEqC</source>
        <translation>DiSEqC</translation>
    </message>
    <message>
        <source>22Khz Tone</source>
        <translation>22-kHz-Ton</translation>
    </message>
    <message>
        <source>0/12 Switch</source>
        <translation>0/12-V-Schalter</translation>
    </message>
    <message>
        <source>LNB Power</source>
        <translation>LNB-Versorgung</translation>
    </message>
    <message>
        <source>Search Mode</source>
        <translation>Suchmodus</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>SymbolRate</source>
        <translation>Symbolrate</translation>
    </message>
    <message>
        <source>Polar</source>
        <translation>Polarisation</translation>
    </message>
    <message>
        <source>FEC</source>
        <translation>FEC</translation>
    </message>
    <message>
        <source>The character set %1 has no &quot;%2&quot;: the receiver would show &quot;?&quot; in its place. Change the name, or choose another character set under View &gt; Character Set.</source>
        <translation>Der Zeichensatz %1 enthält kein „%2“: Der Receiver würde an seiner Stelle „?“ anzeigen. Ändern Sie den Namen oder wählen Sie unter Ansicht &gt; Zeichensatz einen anderen Zeichensatz.</translation>
    </message>
    <message>
        <source>Arabic (Windows-1256)</source>
        <translation>Arabisch (Windows-1256)</translation>
    </message>
    <message>
        <source>Baltic (Windows-1257)</source>
        <translation>Baltisch (Windows-1257)</translation>
    </message>
    <message>
        <source>Central European (Windows-1250)</source>
        <translation>Mitteleuropäisch (Windows-1250)</translation>
    </message>
    <message>
        <source>Chinese Simplified (GBK, 936)</source>
        <translation>Chinesisch vereinfacht (GBK, 936)</translation>
    </message>
    <message>
        <source>Chinese Traditional (Big5, 950)</source>
        <translation>Chinesisch traditionell (Big5, 950)</translation>
    </message>
    <message>
        <source>Cyrillic (Windows-1251)</source>
        <translation>Kyrillisch (Windows-1251)</translation>
    </message>
    <message>
        <source>Greek (Windows-1253)</source>
        <translation>Griechisch (Windows-1253)</translation>
    </message>
    <message>
        <source>Hebrew (Windows-1255)</source>
        <translation>Hebräisch (Windows-1255)</translation>
    </message>
    <message>
        <source>Japanese (Shift-JIS, 932)</source>
        <translation>Japanisch (Shift-JIS, 932)</translation>
    </message>
    <message>
        <source>Korean (949)</source>
        <translation>Koreanisch (949)</translation>
    </message>
    <message>
        <source>Thai (Windows-874)</source>
        <translation>Thailändisch (Windows-874)</translation>
    </message>
    <message>
        <source>Turkish (Windows-1254)</source>
        <translation>Türkisch (Windows-1254)</translation>
    </message>
    <message>
        <source>Vietnamese (Windows-1258)</source>
        <translation>Vietnamesisch (Windows-1258)</translation>
    </message>
    <message>
        <source>Western European (Windows-1252)</source>
        <translation>Westeuropäisch (Windows-1252)</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>AUS</translation>
    </message>
    <message>
        <source>MINI A</source>
        <translation>MINI A</translation>
    </message>
    <message>
        <source>MINI B</source>
        <translation>MINI B</translation>
    </message>
    <message>
        <source>STANDARD</source>
        <translation>STANDARD</translation>
    </message>
    <message>
        <source>UNIVERSAL</source>
        <translation>UNIVERSAL</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>EIN</translation>
    </message>
</context>
<context>
    <name>Duplicates</name>
    <message>
        <source>The same service</source>
        <translation>Derselbe Service</translation>
    </message>
    <message>
        <source>The same name</source>
        <translation>Derselbe Name</translation>
    </message>
    <message>
        <source>SD and HD versions</source>
        <translation>SD- und HD-Versionen</translation>
    </message>
</context>
<context>
    <name>HistoryMessages</name>
    <message>
        <source>The transfer succeeded, but the receiver&apos;s history could not be kept: %1</source>
        <translation>Die Übertragung war erfolgreich, aber der Receiver-Verlauf konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>At its latest download the receiver held %1 TV and %2 radio channels; this upload sends %3 TV and %4 radio channels and replaces them. Upload anyway?</source>
        <translation>Beim letzten Herunterladen enthielt der Receiver %1 TV- und %2 Radiosender; dieses Hochladen sendet %3 TV- und %4 Radiosender und ersetzt sie. Trotzdem hochladen?</translation>
    </message>
    <message>
        <source>Restore your lists from the upload of %1?</source>
        <translation>Ihre Listen aus dem Hochladen vom %1 wiederherstellen?</translation>
    </message>
    <message>
        <source>Delete the download of %1 from the receiver&apos;s history?</source>
        <translation>Das Herunterladen vom %1 aus dem Receiver-Verlauf löschen?</translation>
    </message>
    <message>
        <source>Delete the upload of %1 from the receiver&apos;s history?</source>
        <translation>Das Hochladen vom %1 aus dem Receiver-Verlauf löschen?</translation>
    </message>
    <message>
        <source>the download of %1</source>
        <translation>das Herunterladen vom %1</translation>
    </message>
    <message>
        <source>the upload of %1</source>
        <translation>das Hochladen vom %1</translation>
    </message>
    <message>
        <source>Cannot read the snapshot &apos;%1&apos;: %2</source>
        <translation>Die Momentaufnahme „%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The receiver&apos;s history could not be changed: %1</source>
        <translation>Der Receiver-Verlauf konnte nicht geändert werden: %1</translation>
    </message>
    <message>
        <source>Failed to write &apos;%1&apos;: %2</source>
        <translation>„%1“ konnte nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>Matched %1 channel; every channel matched.</source>
        <translation>%1 Sender zugeordnet; alle Sender wurden zugeordnet.</translation>
    </message>
    <message>
        <source>Matched %1 channels; every channel matched.</source>
        <translation>%1 Sender zugeordnet; alle Sender wurden zugeordnet.</translation>
    </message>
    <message>
        <source>%1, ... (%2 more)</source>
        <translation>%1, ... (%2 weitere)</translation>
    </message>
    <message>
        <source>Matched %1 channel; %2 not matched: %3.</source>
        <translation>%1 Sender zugeordnet; %2 nicht zugeordnet: %3.</translation>
    </message>
    <message>
        <source>Matched %1 channels; %2 not matched: %3.</source>
        <translation>%1 Sender zugeordnet; %2 nicht zugeordnet: %3.</translation>
    </message>
    <message>
        <source>%1 channel of the order file is not in this database.</source>
        <translation>%1 Sender der Reihenfolgedatei ist nicht in dieser Datenbank.</translation>
    </message>
    <message>
        <source>%1 channels of the order file are not in this database.</source>
        <translation>%1 Sender der Reihenfolgedatei sind nicht in dieser Datenbank.</translation>
    </message>
    <message>
        <source>The favourite lists were taken over for the matched channels.</source>
        <translation>Die Favoritenlisten wurden für die zugeordneten Sender übernommen.</translation>
    </message>
    <message>
        <source>%1 favourite entries did not fit: a favourite list holds at most 150 channels.</source>
        <translation>%1 Favoriteneinträge passten nicht: Eine Favoritenliste fasst höchstens 150 Sender.</translation>
    </message>
    <message>
        <source>; duplicate rows collapsed %1</source>
        <translation>; doppelte Zeilen zusammengefasst: %1</translation>
    </message>
    <message>
        <source>; circular rows (right as V, left as H) %1</source>
        <translation>; zirkulare Zeilen (rechts als V, links als H): %1</translation>
    </message>
    <message>
        <source>Imported transponders: %1</source>
        <translation>Importierte Transponder: %1</translation>
    </message>
    <message>
        <source>the transponder table is full: %1 of %2</source>
        <translation>die Transpondertabelle ist voll: %1 von %2</translation>
    </message>
    <message>
        <source>%1; %2 transponder no channel uses can be released with Transponder &gt; Remove Unused... or quillon-tool fix IN OUT --release-unused</source>
        <translation>%1; %2 Transponder, den kein Sender nutzt, kann mit Transponder &gt; Ungenutzte entfernen... oder quillon-tool fix IN OUT --release-unused freigegeben werden</translation>
    </message>
    <message>
        <source>%1; %2 transponders no channel uses can be released with Transponder &gt; Remove Unused... or quillon-tool fix IN OUT --release-unused</source>
        <translation>%1; %2 Transponder, die kein Sender nutzt, können mit Transponder &gt; Ungenutzte entfernen... oder quillon-tool fix IN OUT --release-unused freigegeben werden</translation>
    </message>
    <message>
        <source>added %1, updated %2, unchanged %3, skipped as DVB-S2 or out of range %4, skipped for unknown FEC %5, removed %6, kept because channels use them %7, did not fit %8</source>
        <translation>hinzugefügt: %1, aktualisiert: %2, unverändert: %3, übersprungen als DVB-S2 oder außerhalb des Bereichs: %4, übersprungen wegen unbekannter FEC: %5, entfernt: %6, behalten, weil Sender sie nutzen: %7, kein Platz mehr: %8</translation>
    </message>
    <message>
        <source>; unreadable rows skipped %1</source>
        <translation>; unlesbare Zeilen übersprungen: %1</translation>
    </message>
    <message>
        <source>line %1: the satellite &quot;%2&quot; has no transponder the receiver can use (DVB-S, 1 to 65000 MHz, 1 to 45000 kS/s, a known FEC)</source>
        <translation>Zeile %1: Der Satellit „%2“ hat keinen Transponder, den der Receiver nutzen kann (DVB-S, 1 bis 65000 MHz, 1 bis 45000 kS/s, eine bekannte FEC)</translation>
    </message>
    <message>
        <source>%1 channel of the order file is not in this database: %2.</source>
        <translation>%1 Sender der Reihenfolgedatei ist nicht in dieser Datenbank: %2.</translation>
    </message>
    <message>
        <source>%1 channels of the order file are not in this database: %2.</source>
        <translation>%1 Sender der Reihenfolgedatei sind nicht in dieser Datenbank: %2.</translation>
    </message>
    <message>
        <source>Restored your lists: %1 matched, %2 new, %3 gone.</source>
        <translation>Ihre Listen wurden wiederhergestellt: %1 zugeordnet, %2 neu, %3 entfallen.</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>Quillon shows the new language when it starts again.</source>
        <translation>Quillon zeigt die neue Sprache beim nächsten Start.</translation>
    </message>
</context>
<context>
    <name>ListPrinting</name>
    <message>
        <source>the pages could not be drawn</source>
        <translation>die Seiten konnten nicht gezeichnet werden</translation>
    </message>
</context>
<context>
    <name>Lists</name>
    <message>
        <source>Satellite</source>
        <translation>Satellit</translation>
    </message>
    <message>
        <source>TP Count</source>
        <translation>TP-Anzahl</translation>
    </message>
    <message>
        <source>Freq</source>
        <translation>Freq.</translation>
    </message>
    <message>
        <source>Polar</source>
        <translation>Pol.</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbolrate</translation>
    </message>
    <message>
        <source>FEC</source>
        <translation>FEC</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Fav Channel Name</source>
        <translation>Favoriten-Sendername</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>CAS</source>
        <translation>CAS</translation>
    </message>
    <message>
        <source>VID</source>
        <translation>VID</translation>
    </message>
    <message>
        <source>AID</source>
        <translation>AID</translation>
    </message>
    <message>
        <source>PCR</source>
        <translation>PCR</translation>
    </message>
    <message>
        <source>Satellite Name</source>
        <translation>Satellitenname</translation>
    </message>
    <message>
        <source>TP</source>
        <translation>TP</translation>
    </message>
    <message>
        <source>TV Channel List</source>
        <translation>TV-Senderliste</translation>
    </message>
    <message>
        <source>Radio Channel List</source>
        <translation>Radio-Senderliste</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Sperre</translation>
    </message>
    <message>
        <source>FAV</source>
        <translation>FAV</translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation>AUTO</translation>
    </message>
</context>
<context>
    <name>MainFrame</name>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation>&amp;Neu	Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>Ö&amp;ffnen...	Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>&amp;Speichern	Ctrl+S</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>&amp;Revert to Backup...</source>
        <translation>Auf Sicherungskopie &amp;zurücksetzen...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportieren...</translation>
    </message>
    <message>
        <source>&amp;Import Channel Order...</source>
        <translation>Sender&amp;reihenfolge importieren...</translation>
    </message>
    <message>
        <source>&amp;Compare With...</source>
        <translation>&amp;Vergleichen mit...</translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>&amp;Drucken...	Ctrl+P</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>Seiten&amp;ansicht</translation>
    </message>
    <message>
        <source>Export P&amp;DF...</source>
        <translation>Als &amp;PDF exportieren...</translation>
    </message>
    <message>
        <source>Serial &amp;Transfer...	Ctrl+T</source>
        <translation>Serielle Übertra&amp;gung...	Ctrl+T</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Rückgängig	Ctrl+Z</translation>
    </message>
    <message>
        <source>&amp;Redo	Ctrl+Y</source>
        <translation>&amp;Wiederholen	Ctrl+Y</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Edit	F2</source>
        <translation>Bearbeiten	F2</translation>
    </message>
    <message>
        <source>Delete	Del</source>
        <translation>Löschen	Del</translation>
    </message>
    <message>
        <source>Import Transponders...</source>
        <translation>Transponder importieren...</translation>
    </message>
    <message>
        <source>Go to X	Ctrl+G</source>
        <translation>Gehe zu X	Ctrl+G</translation>
    </message>
    <message>
        <source>Move to X</source>
        <translation>Verschieben nach X</translation>
    </message>
    <message>
        <source>Search Channel Name	Ctrl+F</source>
        <translation>Sendername suchen	Ctrl+F</translation>
    </message>
    <message>
        <source>Sort...</source>
        <translation>Sortieren...</translation>
    </message>
    <message>
        <source>Move to Top	Alt+Home</source>
        <translation>Ganz nach oben	Alt+Home</translation>
    </message>
    <message>
        <source>Move to Bottom	Alt+End</source>
        <translation>Ganz nach unten	Alt+End</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Sperren</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Entsperren</translation>
    </message>
    <message>
        <source>Check Database...</source>
        <translation>Datenbank prüfen...</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Symbolleiste</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>S&amp;tatusleiste</translation>
    </message>
    <message>
        <source>&amp;About Tunerdesk</source>
        <translation>&amp;Über Tunerdesk</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Satellite</source>
        <translation>&amp;Satellit</translation>
    </message>
    <message>
        <source>&amp;Transponder</source>
        <translation>&amp;Transponder</translation>
    </message>
    <message>
        <source>&amp;Channel</source>
        <translation>S&amp;ender</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>Neues Dokument erstellen
Neu</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>Vorhandenes Dokument öffnen
Öffnen</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>Aktives Dokument speichern
Speichern</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>Aktives Dokument unter neuem Namen speichern
Speichern unter</translation>
    </message>
    <message>
        <source>Export the database as CSV (one list) or JSON (every list)
Export</source>
        <translation>Datenbank als CSV (eine Liste) oder JSON (alle Listen) exportieren
Exportieren</translation>
    </message>
    <message>
        <source>Load the backup kept by the first save over this file, as a change you can undo
Revert to Backup</source>
        <translation>Die beim ersten Speichern über diese Datei angelegte Sicherungskopie laden, als Änderung, die sich rückgängig machen lässt
Auf Sicherungskopie zurücksetzen</translation>
    </message>
    <message>
        <source>Put the channels in the order of a channel list exported as CSV or of another database
Import Channel Order</source>
        <translation>Sender in die Reihenfolge einer als CSV exportierten Senderliste oder einer anderen Datenbank bringen
Senderreihenfolge importieren</translation>
    </message>
    <message>
        <source>Print the channel lists
Print</source>
        <translation>Senderlisten drucken
Drucken</translation>
    </message>
    <message>
        <source>Show the pages the channel lists print on
Print Preview</source>
        <translation>Seiten anzeigen, auf die die Senderlisten gedruckt werden
Seitenansicht</translation>
    </message>
    <message>
        <source>Save the printed channel lists as a PDF file
Export PDF</source>
        <translation>Gedruckte Senderlisten als PDF-Datei speichern
Als PDF exportieren</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Dieses Dokument öffnen</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Anwendung beenden; fragt, ob Dokumente gespeichert werden sollen
Beenden</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>Programminformationen, Versionsnummer und Copyright anzeigen
Info</translation>
    </message>
    <message>
        <source>Undo the last change
Undo</source>
        <translation>Letzte Änderung rückgängig machen
Rückgängig</translation>
    </message>
    <message>
        <source>Redo the change undone last
Redo</source>
        <translation>Zuletzt rückgängig gemachte Änderung wiederholen
Wiederholen</translation>
    </message>
    <message>
        <source>Show or hide the toolbar
Toggle ToolBar</source>
        <translation>Symbolleiste ein- oder ausblenden
Symbolleiste ein/aus</translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle StatusBar</source>
        <translation>Statusleiste ein- oder ausblenden
Statusleiste ein/aus</translation>
    </message>
    <message>
        <source>Create a new Satellite
New Satellite</source>
        <translation>Neuen Satelliten erstellen
Neuer Satellit</translation>
    </message>
    <message>
        <source>Edit Seleted Satellite
Edit Satellite</source>
        <translation>Ausgewählten Satelliten bearbeiten
Satellit bearbeiten</translation>
    </message>
    <message>
        <source>Delete Selected Satellite(s)
Del Satellite</source>
        <translation>Ausgewählte Satelliten löschen
Satellit löschen</translation>
    </message>
    <message>
        <source>Update the selected satellite&apos;s transponders from a satellites.xml or .ini transponder list
Import Transponders</source>
        <translation>Transponder des ausgewählten Satelliten aus einer Transponderliste (satellites.xml oder .ini) aktualisieren
Transponder importieren</translation>
    </message>
    <message>
        <source>Create a new Transponder
New Transponder</source>
        <translation>Neuen Transponder erstellen
Neuer Transponder</translation>
    </message>
    <message>
        <source>Edit Selected Transponder
Edit Transponder</source>
        <translation>Ausgewählten Transponder bearbeiten
Transponder bearbeiten</translation>
    </message>
    <message>
        <source>Delete Selected Transponder(s)
Del Transponder</source>
        <translation>Ausgewählte Transponder löschen
Transponder löschen</translation>
    </message>
    <message>
        <source>Create a new Channel
New Channel</source>
        <translation>Neuen Sender erstellen
Neuer Sender</translation>
    </message>
    <message>
        <source>Edit Selected Channel
Edit Channel</source>
        <translation>Ausgewählten Sender bearbeiten
Sender bearbeiten</translation>
    </message>
    <message>
        <source>Del Selected Channel(s)
Del Channel</source>
        <translation>Ausgewählte Sender löschen
Sender löschen</translation>
    </message>
    <message>
        <source>Go to Channel By Number
Go to Channel</source>
        <translation>Sender über seine Nummer aufrufen
Gehe zu Sender</translation>
    </message>
    <message>
        <source>Channel Move to..
 Channel Move</source>
        <translation>Sender verschieben nach ...
Sender verschieben</translation>
    </message>
    <message>
        <source>Find Channel By Name
Find Channel By Name
Find Channel By Name
Find Channel By Name</source>
        <translation>Sender nach Name suchen
Sender nach Name suchen
Sender nach Name suchen
Sender nach Name suchen</translation>
    </message>
    <message>
        <source>Sort the channel list, or the selected channels, by name, satellite or service id
Sort Channels</source>
        <translation>Senderliste oder ausgewählte Sender nach Name, Satellit oder Service-ID sortieren
Sender sortieren</translation>
    </message>
    <message>
        <source>Move the selected channels to the top of the list
Move to Top</source>
        <translation>Ausgewählte Sender an den Anfang der Liste verschieben
Ganz nach oben</translation>
    </message>
    <message>
        <source>Move the selected channels to the bottom of the list
Move to Bottom</source>
        <translation>Ausgewählte Sender an das Ende der Liste verschieben
Ganz nach unten</translation>
    </message>
    <message>
        <source>Set the parental lock of the selected channels
Lock</source>
        <translation>Kindersicherung für die ausgewählten Sender setzen
Sperren</translation>
    </message>
    <message>
        <source>Clear the parental lock of the selected channels
Unlock</source>
        <translation>Kindersicherung der ausgewählten Sender aufheben
Entsperren</translation>
    </message>
    <message>
        <source>Data Exchageing Tool
 Serial Transfer Tool</source>
        <translation>Werkzeug für den Datenaustausch
Serielle Übertragung</translation>
    </message>
    <message>
        <source>Check the database and fix what can be fixed safely
Check Database</source>
        <translation>Datenbank prüfen und beheben, was sich sicher beheben lässt
Datenbank prüfen</translation>
    </message>
    <message>
        <source>Show what differs between another database and the open one
Compare With</source>
        <translation>Unterschiede zwischen einer anderen Datenbank und der geöffneten anzeigen
Vergleichen mit</translation>
    </message>
    <message>
        <source>Move Up	Alt+Up</source>
        <translation>Nach oben	Alt+Up</translation>
    </message>
    <message>
        <source>Move Down	Alt+Down</source>
        <translation>Nach unten	Alt+Down</translation>
    </message>
    <message>
        <source>Filter Channels	Ctrl+I</source>
        <translation>Sender filtern	Ctrl+I</translation>
    </message>
    <message>
        <source>Delete the channels not shown...</source>
        <translation>Nicht angezeigte Sender löschen...</translation>
    </message>
    <message>
        <source>Move the selected channels one row up
Move Up</source>
        <translation>Ausgewählte Sender eine Zeile nach oben verschieben
Nach oben</translation>
    </message>
    <message>
        <source>Move the selected channels one row down
Move Down</source>
        <translation>Ausgewählte Sender eine Zeile nach unten verschieben
Nach unten</translation>
    </message>
    <message>
        <source>Filter the channel list by name, satellite, transponder, lock or favourite list
Filter Channels</source>
        <translation>Senderliste nach Name, Satellit, Transponder, Sperre oder Favoritenliste filtern
Sender filtern</translation>
    </message>
    <message>
        <source>Delete every channel of the list that the filter hides
Delete Channels Not Shown</source>
        <translation>Alle Sender der Liste löschen, die der Filter ausblendet
Nicht angezeigte Sender löschen</translation>
    </message>
    <message>
        <source>&amp;Take From Another Database...</source>
        <translation>Aus anderer Da&amp;tenbank übernehmen...</translation>
    </message>
    <message>
        <source>Remove Unused...</source>
        <translation>Ungenutzte entfernen...</translation>
    </message>
    <message>
        <source>Merge Near Duplicates...</source>
        <translation>Beinahe-Duplikate zusammenführen...</translation>
    </message>
    <message>
        <source>Find Duplicates...</source>
        <translation>Duplikate suchen...</translation>
    </message>
    <message>
        <source>Release the transponders no channel uses, of the selected satellite or of all
Remove Unused Transponders</source>
        <translation>Transponder, die kein Sender nutzt, freigeben – beim ausgewählten Satelliten oder bei allen
Ungenutzte Transponder entfernen</translation>
    </message>
    <message>
        <source>Move the channels of transponders with a twin within 2 MHz onto the twin and release them
Merge Near Duplicates</source>
        <translation>Sender von Transpondern mit einem Zwilling innerhalb von 2 MHz auf den Zwilling verschieben und die Transponder freigeben
Beinahe-Duplikate zusammenführen</translation>
    </message>
    <message>
        <source>Find channels listed more than once and remove all but one of each
Find Duplicates</source>
        <translation>Mehrfach aufgeführte Sender suchen und von jedem alle bis auf einen entfernen
Duplikate suchen</translation>
    </message>
    <message>
        <source>Take satellites, transponders and channels from another database into the open one
Take From</source>
        <translation>Satelliten, Transponder und Sender aus einer anderen Datenbank in die geöffnete übernehmen
Übernehmen aus</translation>
    </message>
    <message>
        <source>Receiver &amp;History...</source>
        <translation>Receiver-Ver&amp;lauf...</translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>&amp;Ausschneiden	Ctrl+X</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>&amp;Kopieren	Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>&amp;Einfügen	Ctrl+V</translation>
    </message>
    <message>
        <source>Move to Transponder...</source>
        <translation>Auf Transponder verschieben...</translation>
    </message>
    <message>
        <source>User Guide	F1</source>
        <translation>Benutzerhandbuch	F1</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Cut the selected rows of the list, to paste them elsewhere
Cut</source>
        <translation>Ausgewählte Zeilen der Liste ausschneiden, um sie an anderer Stelle einzufügen
Ausschneiden</translation>
    </message>
    <message>
        <source>Copy the selected rows of the list
Copy</source>
        <translation>Ausgewählte Zeilen der Liste kopieren
Kopieren</translation>
    </message>
    <message>
        <source>Paste the rows cut or copied into the list
Paste</source>
        <translation>Ausgeschnittene oder kopierte Zeilen in die Liste einfügen
Einfügen</translation>
    </message>
    <message>
        <source>Show the guide to the main tasks
User Guide</source>
        <translation>Anleitung zu den wichtigsten Aufgaben anzeigen
Benutzerhandbuch</translation>
    </message>
    <message>
        <source>List every key of the menus and lists
Keyboard Shortcuts</source>
        <translation>Alle Tasten der Menüs und Listen auflisten
Tastenkürzel</translation>
    </message>
    <message>
        <source>Put the selected channels on another transponder of a satellite
Move to Transponder</source>
        <translation>Ausgewählte Sender auf einen anderen Transponder eines Satelliten verschieben
Auf Transponder verschieben</translation>
    </message>
    <message>
        <source>Show the databases that went to or came from the receiver
Receiver History</source>
        <translation>Datenbanken anzeigen, die an den Receiver gesendet oder von ihm empfangen wurden
Receiver-Verlauf</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>NO SUPPORT FOR OLD DataBase</source>
        <translation>Alte Datenbanken werden nicht unterstützt.</translation>
    </message>
    <message>
        <source>This Satellite don&apos;t delete. %1 have %2 channel(s)</source>
        <translation>Dieser Satellit kann nicht gelöscht werden: %1 hat %2 Sender.</translation>
    </message>
    <message>
        <source>%1 channel(s) added to FAV %2; %3 did not fit: a favourite list holds at most 150 channels.</source>
        <translation>%1 Sender zu FAV %2 hinzugefügt; %3 passten nicht: Eine Favoritenliste fasst höchstens 150 Sender.</translation>
    </message>
    <message>
        <source>%1 channel(s) already in FAV %2 were skipped.</source>
        <translation>%1 Sender, die bereits in FAV %2 sind, wurden übersprungen.</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... und %1 weitere</translation>
    </message>
    <message>
        <source>There are only %1 channels in this list.</source>
        <translation>In dieser Liste gibt es nur %1 Sender.</translation>
    </message>
    <message>
        <source>This Transponder don&apos;t delete. It has %1 channel(s)</source>
        <translation>Dieser Transponder kann nicht gelöscht werden: Er hat %1 Sender.</translation>
    </message>
    <message>
        <source>Delete the %1 channel on %2?</source>
        <translation>%1 Sender auf %2 löschen?</translation>
    </message>
    <message>
        <source>Delete the %1 channels on %2?</source>
        <translation>%1 Sender auf %2 löschen?</translation>
    </message>
    <message>
        <source>There are no channels on %1.</source>
        <translation>Auf %1 gibt es keine Sender.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>FEHLER</translation>
    </message>
    <message>
        <source>WARNNING</source>
        <translation>WARNUNG</translation>
    </message>
    <message>
        <source>Satellite Momery full.</source>
        <translation>Satellitenspeicher voll.</translation>
    </message>
    <message>
        <source>Satellite Name Invalid!</source>
        <translation>Ungültiger Satellitenname!</translation>
    </message>
    <message>
        <source>Select Satellite!</source>
        <translation>Satellit auswählen!</translation>
    </message>
    <message>
        <source>Select Satellite</source>
        <translation>Satellit auswählen</translation>
    </message>
    <message>
        <source>Satellite Error.</source>
        <translation>Satellitenfehler.</translation>
    </message>
    <message>
        <source>Select TP</source>
        <translation>TP auswählen</translation>
    </message>
    <message>
        <source>Memory Full</source>
        <translation>Speicher voll</translation>
    </message>
    <message>
        <source>Invalid Data! Check Frequency</source>
        <translation>Ungültige Daten! Frequenz prüfen</translation>
    </message>
    <message>
        <source>Invalid Data! Check SymbolRate</source>
        <translation>Ungültige Daten! Symbolrate prüfen</translation>
    </message>
    <message>
        <source>Invalid Data! Check FEC</source>
        <translation>Ungültige Daten! FEC prüfen</translation>
    </message>
    <message>
        <source>Select Tp &amp; Satellite First!</source>
        <translation>Zuerst TP und Satellit auswählen!</translation>
    </message>
    <message>
        <source>Sorry!, Channel Overflow</source>
        <translation>Leider kein Platz für weitere Sender!</translation>
    </message>
    <message>
        <source>Check Video PID!!</source>
        <translation>Video-PID prüfen!</translation>
    </message>
    <message>
        <source>Check Audio PID!!</source>
        <translation>Audio-PID prüfen!</translation>
    </message>
    <message>
        <source>Check PCR PID!!</source>
        <translation>PCR-PID prüfen!</translation>
    </message>
    <message>
        <source>ServiceName Invalid</source>
        <translation>Ungültiger Sendername</translation>
    </message>
    <message>
        <source>Select Channel!</source>
        <translation>Sender auswählen!</translation>
    </message>
    <message>
        <source>No Channel!</source>
        <translation>Kein Sender!</translation>
    </message>
    <message>
        <source>Not Found</source>
        <translation>Nicht gefunden</translation>
    </message>
    <message>
        <source>Search continued from the top of the list.</source>
        <translation>Suche am Anfang der Liste fortgesetzt.</translation>
    </message>
    <message>
        <source>Search continued from the bottom of the list.</source>
        <translation>Suche am Ende der Liste fortgesetzt.</translation>
    </message>
    <message>
        <source>Delete the %1 channel of the %2 that the filter hides?</source>
        <translation>%1 vom Filter ausgeblendeten Sender der %2 löschen?</translation>
    </message>
    <message>
        <source>Delete the %1 channels of the %2 that the filter hides?</source>
        <translation>%1 vom Filter ausgeblendete Sender der %2 löschen?</translation>
    </message>
    <message>
        <source>The filter hides no channel.</source>
        <translation>Der Filter blendet keinen Sender aus.</translation>
    </message>
    <message>
        <source>The new channel is not shown: the filter hides it.</source>
        <translation>Der neue Sender wird nicht angezeigt: Der Filter blendet ihn aus.</translation>
    </message>
    <message>
        <source>Channels are moved with Cut (Ctrl+X), then Paste (Ctrl+V) on the row they go before.</source>
        <translation>Sender verschieben: Ausschneiden (Strg+X), dann Einfügen (Strg+V) auf der Zeile, vor der sie stehen sollen.</translation>
    </message>
    <message>
        <source>Deleted %1 channel. Ctrl+Z takes it back.</source>
        <translation>%1 Sender gelöscht. Strg+Z macht das rückgängig.</translation>
    </message>
    <message>
        <source>Deleted %1 channels. Ctrl+Z takes it back.</source>
        <translation>%1 Sender gelöscht. Strg+Z macht das rückgängig.</translation>
    </message>
    <message>
        <source>Deleted %1 favourite. Ctrl+Z takes it back.</source>
        <translation>%1 Favorit gelöscht. Strg+Z macht das rückgängig.</translation>
    </message>
    <message>
        <source>Deleted %1 favourites. Ctrl+Z takes it back.</source>
        <translation>%1 Favoriten gelöscht. Strg+Z macht das rückgängig.</translation>
    </message>
    <message>
        <source>Deleted %1 satellite. Ctrl+Z takes it back.</source>
        <translation>%1 Satellit gelöscht. Strg+Z macht das rückgängig.</translation>
    </message>
    <message>
        <source>Deleted %1 satellites. Ctrl+Z takes it back.</source>
        <translation>%1 Satelliten gelöscht. Strg+Z macht das rückgängig.</translation>
    </message>
    <message>
        <source>Deleted %1 transponder. Ctrl+Z takes it back.</source>
        <translation>%1 Transponder gelöscht. Strg+Z macht das rückgängig.</translation>
    </message>
    <message>
        <source>Deleted %1 transponders. Ctrl+Z takes it back.</source>
        <translation>%1 Transponder gelöscht. Strg+Z macht das rückgängig.</translation>
    </message>
    <message>
        <source>No transponder is unused: every one carries a channel.</source>
        <translation>Kein Transponder ist ungenutzt: Jeder trägt einen Sender.</translation>
    </message>
    <message>
        <source>No transponder has a twin of the same polarisation within 2 MHz listed before it.</source>
        <translation>Kein Transponder hat einen vor ihm geführten Zwilling gleicher Polarisation innerhalb von 2 MHz.</translation>
    </message>
    <message>
        <source>Release the %1 transponder that no channel uses?</source>
        <translation>%1 Transponder, den kein Sender nutzt, freigeben?</translation>
    </message>
    <message>
        <source>Release the %1 transponders that no channel uses?</source>
        <translation>%1 Transponder, die kein Sender nutzt, freigeben?</translation>
    </message>
    <message>
        <source>Merge the %1 transponder that has a twin of the same polarisation within 2 MHz into the twin listed first? Its channels move there.</source>
        <translation>%1 Transponder, der einen Zwilling gleicher Polarisation innerhalb von 2 MHz hat, mit dem zuerst geführten Zwilling zusammenführen? Seine Sender werden dorthin verschoben.</translation>
    </message>
    <message>
        <source>Merge the %1 transponders that have a twin of the same polarisation within 2 MHz into the twin listed first? Their channels move there.</source>
        <translation>%1 Transponder, die einen Zwilling gleicher Polarisation innerhalb von 2 MHz haben, mit dem jeweils zuerst geführten Zwilling zusammenführen? Ihre Sender werden dorthin verschoben.</translation>
    </message>
    <message>
        <source>No satellite lists a transponder to move the channels to.</source>
        <translation>Kein Satellit führt einen Transponder, auf den die Sender verschoben werden können.</translation>
    </message>
</context>
<context>
    <name>Print</name>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satellit</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transponder</translation>
    </message>
    <message>
        <source>CAS</source>
        <translation>CAS</translation>
    </message>
</context>
<context>
    <name>Steps</name>
    <message>
        <source>Add Satellite</source>
        <translation>Satellit hinzufügen</translation>
    </message>
    <message>
        <source>Edit Satellite</source>
        <translation>Satellit bearbeiten</translation>
    </message>
    <message>
        <source>Delete Satellite</source>
        <translation>Satellit löschen</translation>
    </message>
    <message>
        <source>Delete Satellites</source>
        <translation>Satelliten löschen</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Transponder hinzufügen</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>Transponder bearbeiten</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>Transponder löschen</translation>
    </message>
    <message>
        <source>Delete Transponders</source>
        <translation>Transponder löschen</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>Sender hinzufügen</translation>
    </message>
    <message>
        <source>Edit Channel</source>
        <translation>Sender bearbeiten</translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation>Sender löschen</translation>
    </message>
    <message>
        <source>Delete Channels</source>
        <translation>Sender löschen</translation>
    </message>
    <message>
        <source>Move Channel</source>
        <translation>Sender verschieben</translation>
    </message>
    <message>
        <source>Move Channels</source>
        <translation>Sender verschieben</translation>
    </message>
    <message>
        <source>Add Favourite</source>
        <translation>Favorit hinzufügen</translation>
    </message>
    <message>
        <source>Add Favourites</source>
        <translation>Favoriten hinzufügen</translation>
    </message>
    <message>
        <source>Remove Favourite</source>
        <translation>Favorit entfernen</translation>
    </message>
    <message>
        <source>Remove Favourites</source>
        <translation>Favoriten entfernen</translation>
    </message>
    <message>
        <source>Move Favourite</source>
        <translation>Favorit verschieben</translation>
    </message>
    <message>
        <source>Move Favourites</source>
        <translation>Favoriten verschieben</translation>
    </message>
    <message>
        <source>Move Satellite</source>
        <translation>Satellit verschieben</translation>
    </message>
    <message>
        <source>Move Satellites</source>
        <translation>Satelliten verschieben</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Revert to Backup</source>
        <translation>Auf Sicherungskopie zurücksetzen</translation>
    </message>
    <message>
        <source>Fix Database</source>
        <translation>Datenbankfehler beheben</translation>
    </message>
    <message>
        <source>Sort Channels</source>
        <translation>Sender sortieren</translation>
    </message>
    <message>
        <source>Import Channel Order</source>
        <translation>Senderreihenfolge importieren</translation>
    </message>
    <message>
        <source>Import Transponders</source>
        <translation>Transponder importieren</translation>
    </message>
    <message>
        <source>Lock Channel</source>
        <translation>Sender sperren</translation>
    </message>
    <message>
        <source>Lock Channels</source>
        <translation>Sender sperren</translation>
    </message>
    <message>
        <source>Unlock Channel</source>
        <translation>Sender entsperren</translation>
    </message>
    <message>
        <source>Unlock Channels</source>
        <translation>Sender entsperren</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Änderung</translation>
    </message>
    <message>
        <source>Delete Channels Not Shown</source>
        <translation>Nicht angezeigte Sender löschen</translation>
    </message>
    <message>
        <source>Remove Unused Transponders</source>
        <translation>Ungenutzte Transponder entfernen</translation>
    </message>
    <message>
        <source>Merge Near-Duplicate Transponders</source>
        <translation>Beinahe doppelte Transponder zusammenführen</translation>
    </message>
    <message>
        <source>Remove Duplicates</source>
        <translation>Duplikate entfernen</translation>
    </message>
    <message>
        <source>Take Channels</source>
        <translation>Sender übernehmen</translation>
    </message>
    <message>
        <source>Move Channel to Transponder</source>
        <translation>Sender auf Transponder verschieben</translation>
    </message>
    <message>
        <source>Move Channels to Transponder</source>
        <translation>Sender auf Transponder verschieben</translation>
    </message>
    <message>
        <source>Restore My Lists</source>
        <translation>Meine Listen wiederherstellen</translation>
    </message>
</context>
<context>
    <name>Take</name>
    <message>
        <source>the name of satellite &apos;%1&apos; has a character the code page %2 cannot hold: %3</source>
        <translation>der Name des Satelliten „%1“ enthält ein Zeichen, das die Codepage %2 nicht darstellen kann: %3</translation>
    </message>
    <message>
        <source>%1 satellites to add, %2 places left in the satellite list</source>
        <translation>%1 Satelliten hinzuzufügen, %2 Plätze frei in der Satellitenliste</translation>
    </message>
    <message>
        <source>%1 transponders to add, %2 places left in the transponder table</source>
        <translation>%1 Transponder hinzuzufügen, %2 Plätze frei in der Transpondertabelle</translation>
    </message>
    <message>
        <source>%1 transponders to add to &apos;%2&apos;, %3 places left in its list</source>
        <translation>%1 Transponder zu „%2“ hinzuzufügen, %3 Plätze frei in seiner Liste</translation>
    </message>
    <message>
        <source>%1 channels chosen, %2 places left in the TV list</source>
        <translation>%1 Sender ausgewählt, %2 Plätze frei in der TV-Liste</translation>
    </message>
    <message>
        <source>%1 channels chosen, %2 places left in the radio list</source>
        <translation>%1 Sender ausgewählt, %2 Plätze frei in der Radioliste</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: %2 channels, %3 transponders added, the satellite added</source>
        <translation>„%1“: %2 Sender, %3 Transponder hinzugefügt, Satellit hinzugefügt</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: %2 channels, %3 transponders added</source>
        <translation>„%1“: %2 Sender, %3 Transponder hinzugefügt</translation>
    </message>
</context>
<context>
    <name>Transfer</name>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>built-in</source>
        <translation>integriert</translation>
    </message>
    <message>
        <source>serial</source>
        <translation>seriell</translation>
    </message>
    <message>
        <source>SEND SATELLITE DATA...</source>
        <translation>SENDE SATELLITENDATEN...</translation>
    </message>
    <message>
        <source>SEND TPINFO DATA...</source>
        <translation>SENDE TRANSPONDERDATEN...</translation>
    </message>
    <message>
        <source>SEND CHANNEL LIST DATA...</source>
        <translation>SENDE SENDERLISTENDATEN...</translation>
    </message>
    <message>
        <source>SEND TV CHANNEL DATA...</source>
        <translation>SENDE TV-SENDERDATEN...</translation>
    </message>
    <message>
        <source>SEND RADIO CHANNEL DATA...</source>
        <translation>SENDE RADIOSENDERDATEN...</translation>
    </message>
    <message>
        <source>SEND FAVOITE LIST...</source>
        <translation>SENDE FAVORITENLISTE...</translation>
    </message>
    <message>
        <source>SATELLITE DATA...</source>
        <translation>SATELLITENDATEN...</translation>
    </message>
    <message>
        <source>TRANSPONDER DATA...</source>
        <translation>TRANSPONDERDATEN...</translation>
    </message>
    <message>
        <source>CHANNEL LIST DATA...</source>
        <translation>SENDERLISTENDATEN...</translation>
    </message>
    <message>
        <source>TV CHANNEL...</source>
        <translation>TV-SENDER...</translation>
    </message>
    <message>
        <source>RADIO CHANNEL...</source>
        <translation>RADIOSENDER...</translation>
    </message>
    <message>
        <source>FAVLITE LIST...</source>
        <translation>FAVORITENLISTE...</translation>
    </message>
    <message>
        <source>satellites</source>
        <translation>Satelliten</translation>
    </message>
    <message>
        <source>transponders</source>
        <translation>Transponder</translation>
    </message>
    <message>
        <source>channel order lists</source>
        <translation>Senderreihenfolgelisten</translation>
    </message>
    <message>
        <source>TV channels</source>
        <translation>TV-Sender</translation>
    </message>
    <message>
        <source>radio channels</source>
        <translation>Radiosender</translation>
    </message>
    <message>
        <source>favourites</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>Serial Connection</source>
        <translation>Serielle Verbindung</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>PC -&gt; SetTopBox</source>
        <translation>PC -&gt; Receiver</translation>
    </message>
    <message>
        <source>SetTopBox -&gt; PC</source>
        <translation>Receiver -&gt; PC</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>DisConnect</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>Data Transfer</source>
        <translation>Datenübertragung</translation>
    </message>
    <message>
        <source>Serial Port</source>
        <translation>Serieller Anschluss</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Überprüfen</translation>
    </message>
    <message>
        <source>Reading the receiver&apos;s database back to verify...</source>
        <translation>Die Datenbank des Receivers wird zur Überprüfung zurückgelesen...</translation>
    </message>
    <message>
        <source>Reading the database a second time to verify...</source>
        <translation>Die Datenbank wird zur Überprüfung ein zweites Mal gelesen...</translation>
    </message>
    <message>
        <source>Verified: the receiver holds what was sent.</source>
        <translation>Überprüft: Der Receiver enthält, was gesendet wurde.</translation>
    </message>
    <message>
        <source>Verify failed: the receiver&apos;s %1 differ from what was sent.</source>
        <translation>Überprüfung fehlgeschlagen: Im Receiver weichen die %1 vom Gesendeten ab.</translation>
    </message>
    <message>
        <source>Verified: both reads agree.</source>
        <translation>Überprüft: Beide Lesevorgänge stimmen überein.</translation>
    </message>
    <message>
        <source>Verify failed: the two reads differ in the %1; nothing was taken over.</source>
        <translation>Überprüfung fehlgeschlagen: Die beiden Lesevorgänge unterscheiden sich bei: %1; nichts wurde übernommen.</translation>
    </message>
    <message>
        <source>Not verified: the line went away.</source>
        <translation>Nicht überprüft: Die Verbindung wurde unterbrochen.</translation>
    </message>
    <message>
        <source>Download complete: %1 TV, %2 radio (verified)</source>
        <translation>Herunterladen abgeschlossen: %1 TV, %2 Radio (überprüft)</translation>
    </message>
    <message>
        <source>Download complete: %1 TV, %2 radio (not verified)</source>
        <translation>Herunterladen abgeschlossen: %1 TV, %2 Radio (nicht überprüft)</translation>
    </message>
    <message>
        <source>Upload complete (verified)</source>
        <translation>Hochladen abgeschlossen (überprüft)</translation>
    </message>
    <message>
        <source>Upload complete (not verified)</source>
        <translation>Hochladen abgeschlossen (nicht überprüft)</translation>
    </message>
    <message>
        <source>The receiver stopped answering during the %1 (block %2 of %3); the open database was not changed.</source>
        <translation>Der Receiver hat während der Übertragung nicht mehr geantwortet (%1, Block %2 von %3); die geöffnete Datenbank wurde nicht geändert.</translation>
    </message>
    <message>
        <source>The line to the receiver went away during the %1 (block %2 of %3); the open database was not changed.</source>
        <translation>Die Verbindung zum Receiver wurde während der Übertragung unterbrochen (%1, Block %2 von %3); die geöffnete Datenbank wurde nicht geändert.</translation>
    </message>
    <message>
        <source>The download was stopped during the %1 (block %2 of %3); the open database was not changed.</source>
        <translation>Das Herunterladen wurde abgebrochen (%1, Block %2 von %3); die geöffnete Datenbank wurde nicht geändert.</translation>
    </message>
    <message>
        <source>The receiver stopped answering during the %1 (block %2 of %3); its database may be incomplete: upload again.</source>
        <translation>Der Receiver hat während der Übertragung nicht mehr geantwortet (%1, Block %2 von %3); seine Datenbank ist möglicherweise unvollständig: Laden Sie sie erneut hoch.</translation>
    </message>
    <message>
        <source>The line to the receiver went away during the %1 (block %2 of %3); its database may be incomplete: upload again.</source>
        <translation>Die Verbindung zum Receiver wurde während der Übertragung unterbrochen (%1, Block %2 von %3); seine Datenbank ist möglicherweise unvollständig: Laden Sie sie erneut hoch.</translation>
    </message>
    <message>
        <source>The upload was stopped during the %1 (block %2 of %3); the receiver&apos;s database may be incomplete.</source>
        <translation>Das Hochladen wurde abgebrochen (%1, Block %2 von %3); die Datenbank des Receivers ist möglicherweise unvollständig.</translation>
    </message>
    <message>
        <source>The receiver did not answer; nothing was transferred and the open database was not changed.</source>
        <translation>Der Receiver hat nicht geantwortet; es wurde nichts übertragen, und die geöffnete Datenbank wurde nicht geändert.</translation>
    </message>
    <message>
        <source>The line to the receiver went away before it answered; the open database was not changed.</source>
        <translation>Die Verbindung zum Receiver wurde unterbrochen, bevor er geantwortet hat; die geöffnete Datenbank wurde nicht geändert.</translation>
    </message>
    <message>
        <source>The transfer was stopped before the receiver answered; the open database was not changed.</source>
        <translation>Die Übertragung wurde abgebrochen, bevor der Receiver geantwortet hat; die geöffnete Datenbank wurde nicht geändert.</translation>
    </message>
    <message>
        <source>channel records</source>
        <translation>Senderdatensätze</translation>
    </message>
    <message>
        <source>radio channel records</source>
        <translation>Radiosender-Datensätze</translation>
    </message>
    <message>
        <source>favourite lists</source>
        <translation>Favoritenlisten</translation>
    </message>
    <message>
        <source>%1 of the check&apos;s read</source>
        <translation>%1 beim Kontrolllesen</translation>
    </message>
    <message>
        <source>Waiting for the receiver... %1 s</source>
        <translation>Warten auf den Receiver... %1 s</translation>
    </message>
    <message>
        <source>The receiver has not answered for %1 seconds. Keep waiting, or stop the transfer?</source>
        <translation>Der Receiver hat seit %1 Sekunden nicht geantwortet. Weiter warten oder die Übertragung abbrechen?</translation>
    </message>
    <message>
        <source>Keep Waiting</source>
        <translation>Weiter warten</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>noch %1</translation>
    </message>
    <message>
        <source>%1 cannot be opened: permission denied. Members of the group &apos;%2&apos; may use it (sudo adduser $USER %2, then log in again).</source>
        <translation>%1 kann nicht geöffnet werden: Zugriff verweigert. Mitglieder der Gruppe „%2“ dürfen ihn verwenden (sudo adduser $USER %2, danach neu anmelden).</translation>
    </message>
    <message>
        <source>%1 cannot be opened: permission denied.</source>
        <translation>%1 kann nicht geöffnet werden: Zugriff verweigert.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: missing, busy, or not a serial device.</source>
        <translation>%1 kann nicht geöffnet werden: nicht vorhanden, belegt oder kein serielles Gerät.</translation>
    </message>
</context>
<context>
    <name>quillon::CLineupView</name>
    <message>
        <source>FAV %1 Channel List</source>
        <translation>Senderliste FAV %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Rückgängig: %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Wiederholen: %1</translation>
    </message>
    <message>
        <source>%1 TV, %2 radio, %3 selected</source>
        <translation>%1 TV, %2 Radio, %3 ausgewählt</translation>
    </message>
    <message>
        <source>shown %1 of %2</source>
        <translation>%1 von %2 angezeigt</translation>
    </message>
    <message>
        <source>1 channel</source>
        <translation>1 Sender</translation>
    </message>
    <message>
        <source>%1 channels</source>
        <translation>%1 Sender</translation>
    </message>
    <message>
        <source>FAV %1 : %2</source>
        <translation>FAV %1 : %2</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederholen: %1</translation>
    </message>
</context>
<context>
    <name>quillon::CheckDatabaseDialog</name>
    <message>
        <source>can be fixed</source>
        <translation>behebbar</translation>
    </message>
    <message>
        <source>to fix by hand</source>
        <translation>manuell zu beheben</translation>
    </message>
    <message>
        <source>information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Check Database</source>
        <translation>Datenbank prüfen</translation>
    </message>
    <message>
        <source>Fix</source>
        <translation>Beheben</translation>
    </message>
    <message>
        <source>%1 (%2, %3)</source>
        <translation>%1 (%2, %3)</translation>
    </message>
    <message>
        <source>No findings: the database is consistent.</source>
        <translation>Keine Befunde: Die Datenbank ist konsistent.</translation>
    </message>
    <message>
        <source>%1 findings, %2 of them can be fixed. Double-click a finding to select its row.</source>
        <translation>%1 Befunde, davon %2 behebbar. Doppelklicken Sie auf einen Befund, um seine Zeile auszuwählen.</translation>
    </message>
    <message>
        <source>1 change made.</source>
        <translation>1 Änderung vorgenommen.</translation>
    </message>
    <message>
        <source>%1 changes made.</source>
        <translation>%1 Änderungen vorgenommen.</translation>
    </message>
    <message>
        <source>Move to Transponder...</source>
        <translation>Auf Transponder verschieben...</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>Save the list of changes as a text file</source>
        <translation>Liste der Änderungen als Textdatei speichern</translation>
    </message>
    <message>
        <source>Save Changes As</source>
        <translation>Änderungen speichern unter</translation>
    </message>
    <message>
        <source>Text Files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>database changes</source>
        <translation>Datenbankänderungen</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>quillon::CompareWindow</name>
    <message>
        <source>Added</source>
        <translation>Hinzugefügt</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Entfernt</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>Moved</source>
        <translation>Verschoben</translation>
    </message>
    <message>
        <source>Renamed</source>
        <translation>Umbenannt</translation>
    </message>
    <message>
        <source>Compare With %1</source>
        <translation>Vergleich mit %1</translation>
    </message>
    <message>
        <source>Compare Again</source>
        <translation>Erneut vergleichen</translation>
    </message>
    <message>
        <source>Satellites</source>
        <translation>Satelliten</translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation>Transponder</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>No differences between %1 and the open database.</source>
        <translation>Keine Unterschiede zwischen %1 und der geöffneten Datenbank.</translation>
    </message>
    <message>
        <source>%1 differences from %2 to the open database. Double-click a row to select it in the main window.</source>
        <translation>%1 Unterschiede von %2 zur geöffneten Datenbank. Doppelklicken Sie auf eine Zeile, um sie im Hauptfenster auszuwählen.</translation>
    </message>
    <message>
        <source>Not in the open database.</source>
        <translation>Nicht in der geöffneten Datenbank.</translation>
    </message>
    <message>
        <source>No longer in the open database; Compare Again shows it as it is now.</source>
        <translation>Nicht mehr in der geöffneten Datenbank; „Erneut vergleichen“ zeigt den aktuellen Stand.</translation>
    </message>
    <message>
        <source>Take These Into the Open Database</source>
        <translation>Diese in die geöffnete Datenbank übernehmen</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos;</source>
        <comment>a favourite list&apos;s number and name</comment>
        <translation>%1 „%2“</translation>
    </message>
</context>
<context>
    <name>quillon::FilterBar</name>
    <message>
        <source>Filter (Ctrl+I)</source>
        <translation>Filter (Strg+I)</translation>
    </message>
    <message>
        <source>All satellites</source>
        <translation>Alle Satelliten</translation>
    </message>
    <message>
        <source>All TPs</source>
        <translation>Alle TPs</translation>
    </message>
    <message>
        <source>Any CAS</source>
        <translation>CAS: beliebig</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>Verschlüsselt</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Unverschlüsselt</translation>
    </message>
    <message>
        <source>Any lock</source>
        <translation>Sperre: beliebig</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Gesperrt</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Nicht gesperrt</translation>
    </message>
    <message>
        <source>Any FAV</source>
        <translation>FAV: beliebig</translation>
    </message>
    <message>
        <source>In no FAV</source>
        <translation>Ohne FAV</translation>
    </message>
    <message>
        <source>In FAV %1</source>
        <translation>In FAV %1</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Clear the filter</source>
        <translation>Filter zurücksetzen</translation>
    </message>
</context>
<context>
    <name>quillon::FindDuplicatesDialog</name>
    <message>
        <source>Find Duplicates</source>
        <translation>Duplikate suchen</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Tuning</source>
        <translation>Empfangsparameter</translation>
    </message>
    <message>
        <source>Favourite lists</source>
        <translation>Favoritenlisten</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Sperre</translation>
    </message>
    <message>
        <source>Remove Duplicates</source>
        <translation>Duplikate entfernen</translation>
    </message>
    <message>
        <source>%1, %2: %3 channels</source>
        <translation>%1, %2: %3 Sender</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Gesperrt</translation>
    </message>
    <message>
        <source>Ticked: the channel to keep</source>
        <translation>Angehakt: der Sender, der bleibt</translation>
    </message>
    <message>
        <source>No duplicates found.</source>
        <translation>Keine Duplikate gefunden.</translation>
    </message>
    <message>
        <source>%1 groups. In each, the ticked channel stays and takes the favourite lists and the lock of the others. Tick the groups to clean up.</source>
        <translation>%1 Gruppen. In jeder bleibt der angehakte Sender und übernimmt die Favoritenlisten und die Sperre der anderen. Haken Sie die Gruppen an, die bereinigt werden sollen.</translation>
    </message>
    <message>
        <source>1 channel removed.</source>
        <translation>1 Sender entfernt.</translation>
    </message>
    <message>
        <source>%1 channels removed.</source>
        <translation>%1 Sender entfernt.</translation>
    </message>
</context>
<context>
    <name>quillon::GuideWindow</name>
    <message>
        <source>User Guide</source>
        <translation>Benutzerhandbuch</translation>
    </message>
</context>
<context>
    <name>quillon::ReceiverHistoryWindow</name>
    <message>
        <source>Upload</source>
        <translation>Hochladen</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Receiver History</source>
        <translation>Receiver-Verlauf</translation>
    </message>
    <message>
        <source>Date and Time</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Richtung</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Anschluss</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>Verified</source>
        <translation>Überprüft</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Behalten</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Vergleichen</translation>
    </message>
    <message>
        <source>Restore My Lists From It</source>
        <translation>Meine Listen daraus wiederherstellen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Export as .cdb...</source>
        <translation>Als .cdb exportieren...</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Behalten</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>quillon::RestoreListsDialog</name>
    <message>
        <source>TV %1: %2</source>
        <translation>TV %1: %2</translation>
    </message>
    <message>
        <source>Radio %1: %2</source>
        <translation>Radio %1: %2</translation>
    </message>
    <message>
        <source>Restore My Lists</source>
        <translation>Meine Listen wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Favourite lists, with their names</source>
        <translation>&amp;Favoritenlisten mit ihren Namen</translation>
    </message>
    <message>
        <source>&amp;Locks</source>
        <translation>&amp;Sperren</translation>
    </message>
    <message>
        <source>Channel &amp;names (the broadcaster may have renamed a channel on purpose)</source>
        <translation>Sender&amp;namen (der Anbieter hat einen Sender vielleicht absichtlich umbenannt)</translation>
    </message>
    <message>
        <source>&amp;Satellites&apos; order and antenna settings (after a reset to factory settings)</source>
        <translation>Satelliten&amp;reihenfolge und Antenneneinstellungen (nach einem Zurücksetzen auf Werkseinstellungen)</translation>
    </message>
    <message>
        <source>At the end of their list</source>
        <translation>Am Ende ihrer Liste</translation>
    </message>
    <message>
        <source>At the top of their list</source>
        <translation>Am Anfang ihrer Liste</translation>
    </message>
    <message>
        <source>Delete them</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>%1  now  %2</source>
        <translation>%1  jetzt  %2</translation>
    </message>
    <message>
        <source>%1 channels matched, %2 new, %3 gone, %4 renamed.</source>
        <translation>%1 Sender zugeordnet, %2 neu, %3 entfallen, %4 umbenannt.</translation>
    </message>
    <message>
        <source>Matched (%1)</source>
        <translation>Zugeordnet (%1)</translation>
    </message>
    <message>
        <source>New (%1)</source>
        <translation>Neu (%1)</translation>
    </message>
    <message>
        <source>Gone (%1)</source>
        <translation>Entfallen (%1)</translation>
    </message>
    <message>
        <source>Renamed (%1)</source>
        <translation>Umbenannt (%1)</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Übernehmen</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Von:</translation>
    </message>
    <message>
        <source>New &amp;channels:</source>
        <translation>Neue Sen&amp;der:</translation>
    </message>
</context>
<context>
    <name>quillon::ShortcutsWindow</name>
    <message>
        <source>Satellite list</source>
        <translation>Satellitenliste</translation>
    </message>
    <message>
        <source>Transponder list</source>
        <translation>Transponderliste</translation>
    </message>
    <message>
        <source>Channel list</source>
        <translation>Senderliste</translation>
    </message>
    <message>
        <source>Favourite list</source>
        <translation>Favoritenliste</translation>
    </message>
    <message>
        <source>Main window</source>
        <translation>Hauptfenster</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Search keys and commands</source>
        <translation>Tasten und Befehle suchen</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Taste</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Befehl</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Wo</translation>
    </message>
</context>
<context>
    <name>quillon::SortDialog</name>
    <message>
        <source>Sort Channels</source>
        <translation>Sender sortieren</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Satellite, then frequency, then name</source>
        <translation>Satellit, dann Frequenz, dann Name</translation>
    </message>
    <message>
        <source>Service ID</source>
        <translation>Service-ID</translation>
    </message>
    <message>
        <source>The whole list</source>
        <translation>Die ganze Liste</translation>
    </message>
    <message>
        <source>Only the selected channels, within their places</source>
        <translation>Nur die ausgewählten Sender, innerhalb ihrer Plätze</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Absteigend</translation>
    </message>
    <message>
        <source>Sort by:</source>
        <translation>Sortieren nach:</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sortieren</translation>
    </message>
</context>
<context>
    <name>quillon::TakeWindow</name>
    <message>
        <source>Take From %1</source>
        <translation>Übernehmen aus %1</translation>
    </message>
    <message>
        <source>The satellites of %1 with their transponders and channels. Tick what to take into the open database; what it has already is greyed.</source>
        <translation>Die Satelliten von %1 mit ihren Transpondern und Sendern. Haken Sie an, was in die geöffnete Datenbank übernommen werden soll; was sie bereits enthält, ist ausgegraut.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Tuning or service</source>
        <translation>Empfangsparameter oder Service</translation>
    </message>
    <message>
        <source>Open database</source>
        <translation>Geöffnete Datenbank</translation>
    </message>
    <message>
        <source>Take</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>in the open database</source>
        <translation>in der geöffneten Datenbank</translation>
    </message>
    <message>
        <source>new</source>
        <translation>neu</translation>
    </message>
    <message>
        <source>TV, service %1</source>
        <translation>TV, Service %1</translation>
    </message>
    <message>
        <source>Radio, service %1</source>
        <translation>Radio, Service %1</translation>
    </message>
    <message>
        <source>Taking adds %1 satellites, %2 transponders, %3 TV and %4 radio channels.</source>
        <translation>Die Übernahme fügt %1 Satelliten, %2 Transponder, %3 TV- und %4 Radiosender hinzu.</translation>
    </message>
    <message>
        <source>This does not fit into the open database:
%1</source>
        <translation>Das passt nicht in die geöffnete Datenbank:
%1</translation>
    </message>
    <message>
        <source>The open database has all of these already.</source>
        <translation>Die geöffnete Datenbank enthält all dies bereits.</translation>
    </message>
    <message>
        <source>Taken: %1 satellites, %2 transponders, %3 TV and %4 radio channels.</source>
        <translation>Übernommen: %1 Satelliten, %2 Transponder, %3 TV- und %4 Radiosender.</translation>
    </message>
</context>
<context>
    <name>quillon::TransponderChoiceDialog</name>
    <message>
        <source>Move to Transponder</source>
        <translation>Auf Transponder verschieben</translation>
    </message>
    <message>
        <source>Move the selected channel to this transponder:</source>
        <translation>Ausgewählten Sender auf diesen Transponder verschieben:</translation>
    </message>
    <message>
        <source>Move the %1 selected channels to this transponder:</source>
        <translation>Die %1 ausgewählten Sender auf diesen Transponder verschieben:</translation>
    </message>
    <message>
        <source>Satellite:</source>
        <translation>Satellit:</translation>
    </message>
    <message>
        <source>Transponder:</source>
        <translation>Transponder:</translation>
    </message>
</context>
<context>
    <name>quillon::TransponderImportDialog</name>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>Unverändert</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Keep: a channel uses it</source>
        <translation>Behalten: ein Sender nutzt ihn</translation>
    </message>
    <message>
        <source>Keep: %1 channels use it</source>
        <translation>Behalten: %1 Sender nutzen ihn</translation>
    </message>
    <message>
        <source>Skip: duplicate</source>
        <translation>Überspringen: doppelt</translation>
    </message>
    <message>
        <source>Skip: no room</source>
        <translation>Überspringen: kein Platz</translation>
    </message>
    <message>
        <source>Import Transponders</source>
        <translation>Transponder importieren</translation>
    </message>
    <message>
        <source>1 transponder</source>
        <translation>1 Transponder</translation>
    </message>
    <message>
        <source>%1 transponders</source>
        <translation>%1 Transponder</translation>
    </message>
    <message>
        <source>&amp;Remove missing: the satellite&apos;s transponders the list lacks (those channels use stay)</source>
        <translation>&amp;Fehlende entfernen: Transponder des Satelliten, die in der Liste fehlen (von Sendern genutzte bleiben)</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Änderung</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transponder</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Jetzt</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Übernehmen</translation>
    </message>
    <message>
        <source>Satellite:</source>
        <translation>Satellit:</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Datei:</translation>
    </message>
    <message>
        <source>Satellite of the &amp;list:</source>
        <translation>Satellit der &amp;Liste:</translation>
    </message>
    <message>
        <source> (circular %1)</source>
        <translation> (zirkular %1)</translation>
    </message>
    <message>
        <source>left</source>
        <translation>links</translation>
    </message>
    <message>
        <source>right</source>
        <translation>rechts</translation>
    </message>
    <message>
        <source>Skip: DVB-S2 or out of range</source>
        <translation>Überspringen: DVB-S2 oder außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>Skip: unknown FEC</source>
        <translation>Überspringen: unbekannte FEC</translation>
    </message>
    <message>
        <source>Skip: unreadable</source>
        <translation>Überspringen: unlesbar</translation>
    </message>
</context>
</TS>
