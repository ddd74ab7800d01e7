<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>AppMessages</name>
    <message>
        <source>Untitled</source>
        <translation>Bez tytułu</translation>
    </message>
    <message>
        <source>STB Files (*.cdb)</source>
        <translation>Pliki STB (*.cdb)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Eksport do PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>Pliki PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The channel lists could not be printed: the printer did not start.</source>
        <translation>Nie można wydrukować list kanałów: drukarka się nie uruchomiła.</translation>
    </message>
    <message>
        <source>Failed to write the PDF file %1: %2</source>
        <translation>Nie można zapisać pliku PDF %1: %2</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksport</translation>
    </message>
    <message>
        <source>Import Channel Order</source>
        <translation>Import kolejności kanałów</translation>
    </message>
    <message>
        <source>Channel Orders (*.csv *.cdb)</source>
        <translation>Kolejność kanałów (*.csv *.cdb)</translation>
    </message>
    <message>
        <source>Failed to export the database.</source>
        <translation>Nie można wyeksportować bazy danych.</translation>
    </message>
    <message>
        <source>Cannot take a channel order from &apos;%1&apos;: %2.</source>
        <translation>Nie można pobrać kolejności kanałów z „%1”: %2.</translation>
    </message>
    <message>
        <source>Compare With</source>
        <translation>Porównaj z</translation>
    </message>
    <message>
        <source>Cannot compare with &apos;%1&apos;: %2.</source>
        <translation>Nie można porównać z „%1”: %2.</translation>
    </message>
    <message>
        <source>Compare the received database with the one that was open before the download?</source>
        <translation>Porównać odebraną bazę danych z bazą otwartą przed pobraniem?</translation>
    </message>
    <message>
        <source>the database before the download</source>
        <translation>bazą danych sprzed pobrania</translation>
    </message>
    <message>
        <source>Import Transponders</source>
        <translation>Import transponderów</translation>
    </message>
    <message>
        <source>Transponder Lists (*.xml *.ini)</source>
        <translation>Listy transponderów (*.xml *.ini)</translation>
    </message>
    <message>
        <source>Cannot read a transponder list from &apos;%1&apos;: %2.</source>
        <translation>Nie można odczytać listy transponderów z „%1”: %2.</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Zapisać zmiany w %1?</translation>
    </message>
    <message>
        <source>Discard the changes and reload %1?</source>
        <translation>Odrzucić zmiany i ponownie wczytać %1?</translation>
    </message>
    <message>
        <source>Failed to open document.</source>
        <translation>Nie można otworzyć dokumentu.</translation>
    </message>
    <message>
        <source>Failed to save document.</source>
        <translation>Nie można zapisać dokumentu.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a channel database.</source>
        <translation>„%1” nie jest bazą danych kanałów.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is shorter than a channel database: the last %2 bytes are missing and read as erased.</source>
        <translation>„%1” jest krótszy niż baza danych kanałów: brakuje końcowych bajtów (%2), które zostaną odczytane jako wymazane.</translation>
    </message>
    <message>
        <source>The %1 channel list&apos;s count is damaged; Channel &gt; Check Database can recover %2 channels.</source>
        <translation>Licznik listy kanałów %1 jest uszkodzony; Kanał &gt; Sprawdź bazę danych może odzyskać kanały (%2).</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Gotowy</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>CAPS</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation>SCRL</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Ostatni plik</translation>
    </message>
    <message>
        <source>About Tunerdesk</source>
        <translation>O programie Tunerdesk</translation>
    </message>
    <message>
        <source>Quillon Tools Version 2.1</source>
        <translation>Quillon Tools wersja 2.1</translation>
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
        <translation>radiowych</translation>
    </message>
    <message>
        <source>JSON, every list (*.json)</source>
        <translation>JSON, wszystkie listy (*.json)</translation>
    </message>
    <message>
        <source>CSV, TV channels (*.csv)</source>
        <translation>CSV, kanały TV (*.csv)</translation>
    </message>
    <message>
        <source>CSV, radio channels (*.csv)</source>
        <translation>CSV, kanały radiowe (*.csv)</translation>
    </message>
    <message>
        <source>CSV, favourite lists (*.csv)</source>
        <translation>CSV, listy ulubionych (*.csv)</translation>
    </message>
    <message>
        <source>CSV, satellites (*.csv)</source>
        <translation>CSV, satelity (*.csv)</translation>
    </message>
    <message>
        <source>CSV, transponders (*.csv)</source>
        <translation>CSV, transpondery (*.csv)</translation>
    </message>
    <message>
        <source>satellites.xml, satellites and transponders (*.xml)</source>
        <translation>satellites.xml, satelity i transpondery (*.xml)</translation>
    </message>
    <message>
        <source>The file it replaces could not be kept as a backup: %1</source>
        <translation>Nie można zachować zastępowanego pliku jako kopii zapasowej: %1</translation>
    </message>
    <message>
        <source>%1: not a regular file</source>
        <translation>%1: to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>&amp;Character Set</source>
        <translation>Zestaw &amp;znaków</translation>
    </message>
    <message>
        <source>&amp;Automatic (from the language)</source>
        <translation>&amp;Automatycznie (według języka)</translation>
    </message>
    <message>
        <source>Read and write satellite names in the character set of your language: %1</source>
        <translation>Odczytuje i zapisuje nazwy satelitów w zestawie znaków Twojego języka: %1</translation>
    </message>
    <message>
        <source>Read and write satellite names in this character set</source>
        <translation>Odczytuje i zapisuje nazwy satelitów w tym zestawie znaków</translation>
    </message>
    <message>
        <source>Take From Another Database</source>
        <translation>Przejmij z innej bazy danych</translation>
    </message>
    <message>
        <source>Cannot take channels from &apos;%1&apos;: %2.</source>
        <translation>Nie można przejąć kanałów z „%1”: %2.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; was shorter than a channel database: its last %2 bytes were read as erased. Uploading it replaces the receiver&apos;s %3 with erased data. Upload it anyway?</source>
        <translation>„%1” był krótszy niż baza danych kanałów: jego końcowe bajty (%2) odczytano jako wymazane. Wysłanie go zastąpi dane odbiornika (%3) wymazanymi danymi. Wysłać mimo to?</translation>
    </message>
    <message>
        <source>HD Tunerdesk Editor</source>
        <translation>Edytor HD Tunerdesk</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Zapisano %1</translation>
    </message>
    <message>
        <source>Reverted to %1</source>
        <translation>Przywrócono %1</translation>
    </message>
    <message>
        <source>Imported the channel order of %1</source>
        <translation>Zaimportowano kolejność kanałów z %1</translation>
    </message>
    <message>
        <source>Check Database...</source>
        <translation>Sprawdź bazę danych...</translation>
    </message>
</context>
<context>
    <name>ChannelReport</name>
    <message>
        <source>1 channel</source>
        <translation>1 kanał</translation>
    </message>
    <message>
        <source>%1 channels</source>
        <translation>Liczba kanałów: %1</translation>
    </message>
    <message>
        <source>%1 (continued)</source>
        <translation>%1 (cd.)</translation>
    </message>
    <message>
        <source>No channels</source>
        <translation>Brak kanałów</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Strona %1 z %2</translation>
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
        <translation>%1 %2 „%3”</translation>
    </message>
    <message>
        <source>%1 record %2 &quot;%3&quot;</source>
        <translation>%1, rekord %2 „%3”</translation>
    </message>
    <message>
        <source>Satellite %1 &quot;%2&quot;</source>
        <translation>Satelita %1 „%2”</translation>
    </message>
    <message>
        <source>Transponder %1 (%2 %3, satellite id %4)</source>
        <translation>Transponder %1 (%2 %3, ID satelity %4)</translation>
    </message>
    <message>
        <source>transponder %1 (%2 %3, satellite id %4)</source>
        <translation>transponder %1 (%2 %3, ID satelity %4)</translation>
    </message>
    <message>
        <source>Favourite list %1 &quot;%2&quot;</source>
        <translation>Lista ulubionych %1 „%2”</translation>
    </message>
    <message>
        <source>%1 record %2 (outside the table)</source>
        <translation>%1, rekord %2 (poza tabelą)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>its satellite lists 200 transponders already</source>
        <translation>jego satelita wymienia już 200 transponderów</translation>
    </message>
    <message>
        <source>its satellite id is above 127</source>
        <translation>ID jego satelity jest większe niż 127</translation>
    </message>
    <message>
        <source>no satellite has its id and the satellite table is full</source>
        <translation>żaden satelita nie ma jego ID, a tabela satelitów jest pełna</translation>
    </message>
    <message>
        <source>the satellite added for its id lists 200 transponders already</source>
        <translation>satelita dodany dla jego ID wymienia już 200 transponderów</translation>
    </message>
    <message>
        <source>Duplicate channels</source>
        <translation>Zduplikowane kanały</translation>
    </message>
    <message>
        <source>Order-list entries outside the table</source>
        <translation>Pozycje list kolejności poza tabelą</translation>
    </message>
    <message>
        <source>Order-list entries at free records</source>
        <translation>Pozycje list kolejności wskazujące wolne rekordy</translation>
    </message>
    <message>
        <source>Order-list entries repeating a record</source>
        <translation>Pozycje list kolejności powtarzające rekord</translation>
    </message>
    <message>
        <source>Channels no order list shows</source>
        <translation>Kanały nieobecne na żadnej liście kolejności</translation>
    </message>
    <message>
        <source>Channels on a transponder outside the table</source>
        <translation>Kanały na transponderze poza tabelą</translation>
    </message>
    <message>
        <source>Channels on a free transponder</source>
        <translation>Kanały na wolnym transponderze</translation>
    </message>
    <message>
        <source>Channels whose transponder names no satellite</source>
        <translation>Kanały, których transponder nie wskazuje żadnego satelity</translation>
    </message>
    <message>
        <source>Transponders in use that no satellite lists</source>
        <translation>Używane transpondery, których nie wymienia żaden satelita</translation>
    </message>
    <message>
        <source>Transponders in use that no satellite lists or can take</source>
        <translation>Używane transpondery, których żaden satelita nie wymienia ani nie może przyjąć</translation>
    </message>
    <message>
        <source>Satellites listing more than 200 transponders</source>
        <translation>Satelity wymieniające więcej niż 200 transponderów</translation>
    </message>
    <message>
        <source>Satellites listing a transponder outside the table</source>
        <translation>Satelity wymieniające transponder poza tabelą</translation>
    </message>
    <message>
        <source>Satellites listing a free transponder</source>
        <translation>Satelity wymieniające wolny transponder</translation>
    </message>
    <message>
        <source>Transponders listed more than once</source>
        <translation>Transpondery wymienione więcej niż raz</translation>
    </message>
    <message>
        <source>Transponders no channel uses</source>
        <translation>Transpondery nieużywane przez żaden kanał</translation>
    </message>
    <message>
        <source>Duplicate satellite ids</source>
        <translation>Zduplikowane ID satelitów</translation>
    </message>
    <message>
        <source>Satellite ids above 127</source>
        <translation>ID satelitów większe niż 127</translation>
    </message>
    <message>
        <source>Satellite id flags that disagree with the table</source>
        <translation>Flagi ID satelitów niezgodne z tabelą</translation>
    </message>
    <message>
        <source>Stored satellite CRC</source>
        <translation>Zapisana suma CRC satelitów</translation>
    </message>
    <message>
        <source>Favourites no order list shows</source>
        <translation>Ulubione nieobecne na żadnej liście kolejności</translation>
    </message>
    <message>
        <source>Favourites repeated in a list</source>
        <translation>Ulubione powtórzone na liście</translation>
    </message>
    <message>
        <source>Favourite bits that disagree with the lists</source>
        <translation>Bity ulubionych niezgodne z listami</translation>
    </message>
    <message>
        <source>Counts the load set to 0</source>
        <translation>Liczniki ustawione na 0 przy wczytywaniu</translation>
    </message>
    <message>
        <source>Favourite entries the load replaced</source>
        <translation>Pozycje ulubionych zastąpione przy wczytywaniu</translation>
    </message>
    <message>
        <source>%1 %2: record %3 is outside the %4 table (%5 records)</source>
        <translation>%1 %2: rekord %3 jest poza tabelą %4 (rekordów: %5)</translation>
    </message>
    <message>
        <source>%1 %2: record %3 is already channel %4</source>
        <translation>%1 %2: rekord %3 jest już kanałem %4</translation>
    </message>
    <message>
        <source>%1 %2: record %3 is a free slot</source>
        <translation>%1 %2: rekord %3 to wolne miejsce</translation>
    </message>
    <message>
        <source>%1 is in use, but no order list shows it</source>
        <translation>%1 jest w użyciu, ale nie ma go na żadnej liście kolejności</translation>
    </message>
    <message>
        <source>%1: transponder %2 is outside the table</source>
        <translation>%1: transponder %2 jest poza tabelą</translation>
    </message>
    <message>
        <source>%1: transponder %2 is a free slot</source>
        <translation>%1: transponder %2 to wolne miejsce</translation>
    </message>
    <message>
        <source>%1: %2 names no satellite</source>
        <translation>%1: %2 nie wskazuje żadnego satelity</translation>
    </message>
    <message>
        <source>%1: the same channel as %2 (%3, service id %4)</source>
        <translation>%1: ten sam kanał co %2 (%3, service ID %4)</translation>
    </message>
    <message>
        <source>%1: id %2 is above 127</source>
        <translation>%1: ID %2 jest większe niż 127</translation>
    </message>
    <message>
        <source>%1: id %2 is also the id of %3</source>
        <translation>%1: ID %2 ma też %3</translation>
    </message>
    <message>
        <source>%1: lists %2 transponders, more than 200</source>
        <translation>%1: liczba wymienionych transponderów (%2) przekracza 200</translation>
    </message>
    <message>
        <source>%1, transponder row %2: index %3 is outside the table</source>
        <translation>%1, wiersz transpondera %2: indeks %3 jest poza tabelą</translation>
    </message>
    <message>
        <source>%1, transponder row %2: slot %3 is free</source>
        <translation>%1, wiersz transpondera %2: miejsce %3 jest wolne</translation>
    </message>
    <message>
        <source>%1, transponder row %2: %3 is already row %4</source>
        <translation>%1, wiersz transpondera %2: %3 jest już w wierszu %4</translation>
    </message>
    <message>
        <source>%1, transponder row %2: %3 is listed by %4</source>
        <translation>%1, wiersz transpondera %2: %3 jest wymieniony przez %4</translation>
    </message>
    <message>
        <source>%1 is in use by channels, but no satellite lists it, and %2</source>
        <translation>%1 jest używany przez kanały, ale nie wymienia go żaden satelita, a %2</translation>
    </message>
    <message>
        <source>%1 is in use, but no satellite lists it%2</source>
        <translation>%1 jest w użyciu, ale nie wymienia go żaden satelita%2</translation>
    </message>
    <message>
        <source>; no channel uses it</source>
        <translation>; nie używa go żaden kanał</translation>
    </message>
    <message>
        <source>%1, transponder row %2: %3 carries no channel</source>
        <translation>%1, wiersz transpondera %2: %3 nie przenosi żadnego kanału</translation>
    </message>
    <message>
        <source>Satellite id %1 is marked as taken, but no satellite has it</source>
        <translation>ID satelity %1 jest oznaczone jako zajęte, ale nie ma go żaden satelita</translation>
    </message>
    <message>
        <source>Satellite id %1 is marked as free, but %2 has it</source>
        <translation>ID satelity %1 jest oznaczone jako wolne, ale ma je %2</translation>
    </message>
    <message>
        <source>%1, entry %2: %3 names no channel</source>
        <translation>%1, pozycja %2: %3 nie wskazuje żadnego kanału</translation>
    </message>
    <message>
        <source>%1, entry %2: %3 is already entry %4</source>
        <translation>%1, pozycja %2: %3 jest już pozycją %4</translation>
    </message>
    <message>
        <source>%1: its favourite bits name lists %2, but the lists that hold it are %3</source>
        <translation>%1: jego bity ulubionych wskazują listy %2, ale zawierają go listy %3</translation>
    </message>
    <message>
        <source>The satellite table has no marker (0x%1 0x%2 instead of 0xA5 0xA5)</source>
        <translation>Tabela satelitów nie ma znacznika (0x%1 0x%2 zamiast 0xA5 0xA5)</translation>
    </message>
    <message>
        <source>The stored satellite CRC 0x%1 does not match the table (0x%2)</source>
        <translation>Zapisana suma CRC satelitów 0x%1 nie zgadza się z tabelą (0x%2)</translation>
    </message>
    <message>
        <source>The %1 order list&apos;s count %2 is outside 0 to %3; it was loaded as 0</source>
        <translation>Licznik listy kolejności %1 (%2) jest poza zakresem od 0 do %3; wczytano go jako 0</translation>
    </message>
    <message>
        <source>%1: its count %2 is outside 0 to 150; it was loaded as 0</source>
        <translation>%1: licznik %2 jest poza zakresem od 0 do 150; wczytano go jako 0</translation>
    </message>
    <message>
        <source>%1, entry %2: %3; it was loaded as TV record 0</source>
        <translation>%1, pozycja %2: %3; wczytano ją jako rekord TV 0</translation>
    </message>
    <message>
        <source>%1: entry %2 removed (0x%3 was outside its table)</source>
        <translation>%1: usunięto pozycję %2 (wartość 0x%3 była poza tabelą)</translation>
    </message>
    <message>
        <source>%1: entry %2 (0x%3, outside its table) accepted as loaded</source>
        <translation>%1: pozycja %2 (0x%3, poza tabelą) przyjęta tak, jak została wczytana</translation>
    </message>
    <message>
        <source>The %1 order list&apos;s count %2 is written as %3, the channels it now lists</source>
        <translation>Licznik listy kolejności %1 (%2) zostaje zapisany jako %3 – tyle kanałów lista teraz zawiera</translation>
    </message>
    <message>
        <source>%1: count %2 is written as %3, the entries it now holds</source>
        <translation>%1: licznik %2 zostaje zapisany jako %3 – tyle pozycji lista teraz zawiera</translation>
    </message>
    <message>
        <source>The satellite CRC is written anew (0x%1)</source>
        <translation>Suma CRC satelitów zostaje zapisana na nowo (0x%1)</translation>
    </message>
    <message>
        <source>%1: transponder count %2 cut to 200</source>
        <translation>%1: liczbę transponderów %2 obcięto do 200</translation>
    </message>
    <message>
        <source>outside the table</source>
        <translation>poza tabelą</translation>
    </message>
    <message>
        <source>a free slot</source>
        <translation>wolne miejsce</translation>
    </message>
    <message>
        <source>listed elsewhere</source>
        <translation>wymieniony gdzie indziej</translation>
    </message>
    <message>
        <source>%1: transponder row %2 (index %3, %4) removed</source>
        <translation>%1: usunięto wiersz transpondera %2 (indeks %3, %4)</translation>
    </message>
    <message>
        <source>%1: released; no channel uses it</source>
        <translation>%1: zwolniony; nie używa go żaden kanał</translation>
    </message>
    <message>
        <source>%1: listed again under %2, whose id it carries</source>
        <translation>%1: ponownie wymieniony pod %2, którego ID zawiera</translation>
    </message>
    <message>
        <source>%1 added for satellite id %2, which transponders in use carry</source>
        <translation>%1 dodany dla ID satelity %2, które zawierają używane transpondery</translation>
    </message>
    <message>
        <source>%1: listed under %2</source>
        <translation>%1: wymieniony pod %2</translation>
    </message>
    <message>
        <source>%1 listed again %2</source>
        <translation>%1 ponownie na liście: %2</translation>
    </message>
    <message>
        <source>from past the list&apos;s count</source>
        <translation>z miejsca za licznikiem listy</translation>
    </message>
    <message>
        <source>at the end of its list</source>
        <translation>na końcu listy</translation>
    </message>
    <message>
        <source>already listed</source>
        <translation>już na liście</translation>
    </message>
    <message>
        <source>%1 %2: entry removed (record %3, %4)</source>
        <translation>%1 %2: usunięto pozycję (rekord %3, %4)</translation>
    </message>
    <message>
        <source>%1 removed, a duplicate of %2%3</source>
        <translation>Usunięto %1 – duplikat pozycji %2%3</translation>
    </message>
    <message>
        <source> (favourite lists %1 now hold it)</source>
        <translation> (zawierają go teraz listy ulubionych %1)</translation>
    </message>
    <message>
        <source>no channel</source>
        <translation>brak kanału</translation>
    </message>
    <message>
        <source>already in the list</source>
        <translation>już na liście</translation>
    </message>
    <message>
        <source>%1: entry %2 (%3, %4) removed</source>
        <translation>%1: usunięto pozycję %2 (%3, %4)</translation>
    </message>
    <message>
        <source>%1: favourite bits set to lists %2 (were %3)</source>
        <translation>%1: bity ulubionych ustawione na listy %2 (były %3)</translation>
    </message>
    <message>
        <source>Satellite id %1 marked as %2</source>
        <translation>ID satelity %1 oznaczone jako %2</translation>
    </message>
    <message>
        <source>taken</source>
        <translation>zajęte</translation>
    </message>
    <message>
        <source>free</source>
        <translation>wolne</translation>
    </message>
    <message>
        <source>Channels of the same service (Channel &gt; Find Duplicates)</source>
        <translation>Kanały tej samej usługi (Kanał &gt; Znajdź duplikaty)</translation>
    </message>
    <message>
        <source>%1: the same service as %2 (%3, service id %4)</source>
        <translation>%1: ta sama usługa co %2 (%3, service ID %4)</translation>
    </message>
</context>
<context>
    <name>CodePage</name>
    <message>
        <source>unknown code page &apos;%1&apos;</source>
        <translation>nieznana strona kodowa „%1”</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a code page in which ASCII is itself; use a single- or double-byte code page (such as CP1252, CP1251 or CP932) or UTF-8</source>
        <translation>„%1” nie jest stroną kodową zgodną z ASCII; użyj jedno- lub dwubajtowej strony kodowej (np. CP1252, CP1251 lub CP932) albo UTF-8</translation>
    </message>
    <message>
        <source>QUILLON_CODEPAGE: %1; satellite names use the code page of the language, %2</source>
        <translation>QUILLON_CODEPAGE: %1; nazwy satelitów używają strony kodowej języka, %2</translation>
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
        <translation>%1, rekord %2</translation>
    </message>
    <message>
        <source>record %1</source>
        <translation>rekord %1</translation>
    </message>
    <message>
        <source>renamed from &apos;%1&apos;</source>
        <translation>zmieniono nazwę z „%1”</translation>
    </message>
    <message>
        <source>%1 added at %2</source>
        <translation>%1: dodano na pozycji %2</translation>
    </message>
    <message>
        <source>%1 added</source>
        <translation>%1: dodano</translation>
    </message>
    <message>
        <source>%1 removed from %2</source>
        <translation>%1: usunięto z pozycji %2</translation>
    </message>
    <message>
        <source>%1 removed</source>
        <translation>%1: usunięto</translation>
    </message>
    <message>
        <source>%1 moved from %2 to %3</source>
        <translation>%1: przeniesiono z pozycji %2 na %3</translation>
    </message>
    <message>
        <source>%1 changed: %2</source>
        <translation>%1 – zmiany: %2</translation>
    </message>
</context>
<context>
    <name>ContextMenus</name>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Delete Channels on This Satellite</source>
        <translation>Usuń kanały z tego satelity</translation>
    </message>
    <message>
        <source>Delete Channels on This Transponder</source>
        <translation>Usuń kanały z tego transpondera</translation>
    </message>
    <message>
        <source>Cut             ( Ctrl + X )</source>
        <translation>Wytnij (Ctrl+X)</translation>
    </message>
    <message>
        <source>Copy           (Ctrl + C )</source>
        <translation>Kopiuj (Ctrl+C)</translation>
    </message>
    <message>
        <source>Paste          (Ctrl + V)</source>
        <translation>Wklej (Ctrl+V)</translation>
    </message>
    <message>
        <source>Go to X</source>
        <translation>Przejdź do X</translation>
    </message>
    <message>
        <source>Move to X</source>
        <translation>Przenieś do X</translation>
    </message>
    <message>
        <source>Search Channel Name</source>
        <translation>Szukaj nazwy kanału</translation>
    </message>
    <message>
        <source>Add to Fav List</source>
        <translation>Dodaj do listy ulubionych</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>Przenieś na początek</translation>
    </message>
    <message>
        <source>Move to Bottom</source>
        <translation>Przenieś na koniec</translation>
    </message>
    <message>
        <source>Sort...</source>
        <translation>Sortuj...</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Zablokuj</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Odblokuj</translation>
    </message>
    <message>
        <source>Cut           ( Ctrl + X )</source>
        <translation>Wytnij (Ctrl+X)</translation>
    </message>
    <message>
        <source>Copy         (Ctrl + C )</source>
        <translation>Kopiuj (Ctrl+C)</translation>
    </message>
    <message>
        <source>Paste         (Ctrl + V)</source>
        <translation>Wklej (Ctrl+V)</translation>
    </message>
    <message>
        <source>View Other Fav List</source>
        <translation>Pokaż inną listę ulubionych</translation>
    </message>
    <message>
        <source>Edit the current row</source>
        <translation>Edytuje bieżący wiersz</translation>
    </message>
    <message>
        <source>Delete the selected rows</source>
        <translation>Usuwa zaznaczone wiersze</translation>
    </message>
    <message>
        <source>Copy the selected rows</source>
        <translation>Kopiuje zaznaczone wiersze</translation>
    </message>
    <message>
        <source>Cut the selected rows, to paste them elsewhere</source>
        <translation>Wycina zaznaczone wiersze, aby wkleić je w innym miejscu</translation>
    </message>
    <message>
        <source>Paste the rows cut or copied</source>
        <translation>Wkleja wycięte lub skopiowane wiersze</translation>
    </message>
    <message>
        <source>Cancel a cut</source>
        <translation>Anuluje wycinanie</translation>
    </message>
    <message>
        <source>Move the selected rows one row up</source>
        <translation>Przenosi zaznaczone wiersze o jeden wiersz w górę</translation>
    </message>
    <message>
        <source>Move the selected rows one row down</source>
        <translation>Przenosi zaznaczone wiersze o jeden wiersz w dół</translation>
    </message>
    <message>
        <source>Move the selected rows to the top</source>
        <translation>Przenosi zaznaczone wiersze na początek</translation>
    </message>
    <message>
        <source>Move the selected rows to the bottom</source>
        <translation>Przenosi zaznaczone wiersze na koniec</translation>
    </message>
</context>
<context>
    <name>DialogTexts</name>
    <message>
        <source>Enter a positive integer.</source>
        <translation>Wpisz dodatnią liczbę całkowitą.</translation>
    </message>
    <message>
        <source>Enter an integer between %1 and %2.</source>
        <translation>Wpisz liczbę całkowitą od %1 do %2.</translation>
    </message>
    <message>
        <source>Enter no more than %1 characters.</source>
        <translation>Maksymalna liczba znaków: %1.</translation>
    </message>
    <message>
        <source>Edit Channel</source>
        <translation>Edycja kanału</translation>
    </message>
    <message>
        <source>Add New Satellite</source>
        <translation>Dodaj nowego satelitę</translation>
    </message>
    <message>
        <source>Satellite Edit</source>
        <translation>Edycja satelity</translation>
    </message>
    <message>
        <source>TP Edit - %1</source>
        <translation>Edycja TP - %1</translation>
    </message>
    <message>
        <source>TP New - %1</source>
        <translation>Nowy TP - %1</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Pionowa</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Pozioma</translation>
    </message>
    <message>
        <source>Find Channel Name</source>
        <translation>Znajdź nazwę kanału</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Następny</translation>
    </message>
    <message>
        <source>Prev</source>
        <translation>Poprzedni</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Go to Line</source>
        <translation>Przejdź do wiersza</translation>
    </message>
    <message>
        <source>Go to..</source>
        <translation>Przejdź do...</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Przejdź</translation>
    </message>
    <message>
        <source>Channel Move</source>
        <translation>Przenoszenie kanału</translation>
    </message>
    <message>
        <source>Move to..</source>
        <translation>Przenieś do...</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Przenieś</translation>
    </message>
    <message>
        <source>Channel Name :</source>
        <translation>Nazwa kanału:</translation>
    </message>
    <message>
        <source>Video PID :</source>
        <translation>PID wideo:</translation>
    </message>
    <message>
        <source>Audio PID :</source>
        <translation>PID audio:</translation>
    </message>
    <message>
        <source>PCR PID :</source>
        <translation>PID PCR:</translation>
    </message>
    <message>
        <source>VIDEO CODEC:</source>
        <translation>Kodek wideo:</translation>
    </message>
    <message>
        <source>AUDIO CODEC:</source>
        <translation>Kodek audio:</translation>
    </message>
    <message>
        <source>Service ID:</source>
        <translation>Identyfikator usługi:</translation>
    </message>
    <message>
        <source>Provider :</source>
        <translation>Dostawca:</translation>
    </message>
    <message>
        <source>Parent Lock</source>
        <translation>Blokada rodzicielska</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Zablokuj</translation>
    </message>
    <message>
        <source>UnLock</source>
        <translation>Odblokuj</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Satellite Name</source>
        <translation>Nazwa satelity</translation>
    </message>
    <message>
        <source>LNB Type</source>
        <translation>Typ LNB</translation>
    </message>
    <message>
        <source>LNB Freq</source>
        <translation>Częstotliwość LNB</translation>
    </message>
    <message>
        <source>DiSEqC</source>
        <translation>DiSEqC</translation>
    </message>
    <message>
        <source>22Khz Tone</source>
        <translation>Ton 22 kHz</translation>
    </message>
    <message>
        <source>0/12 Switch</source>
        <translation>Przełącznik 0/12 V</translation>
    </message>
    <message>
        <source>LNB Power</source>
        <translation>Zasilanie LNB</translation>
    </message>
    <message>
        <source>Search Mode</source>
        <translation>Tryb wyszukiwania</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Częstotliwość</translation>
    </message>
    <message>
        <source>SymbolRate</source>
        <translation>Symbol rate</translation>
    </message>
    <message>
        <source>Polar</source>
        <translation>Polaryzacja</translation>
    </message>
    <message>
        <source>FEC</source>
        <translation>FEC</translation>
    </message>
    <message>
        <source>The character set %1 has no &quot;%2&quot;: the receiver would show &quot;?&quot; in its place. Change the name, or choose another character set under View &gt; Character Set.</source>
        <translation>Zestaw znaków %1 nie zawiera znaku „%2”: odbiornik pokazałby w jego miejscu „?”. Zmień nazwę albo wybierz inny zestaw znaków w menu Widok &gt; Zestaw znaków.</translation>
    </message>
    <message>
        <source>Arabic (Windows-1256)</source>
        <translation>Arabski (Windows-1256)</translation>
    </message>
    <message>
        <source>Baltic (Windows-1257)</source>
        <translation>Bałtycki (Windows-1257)</translation>
    </message>
    <message>
        <source>Central European (Windows-1250)</source>
        <translation>Środkowoeuropejski (Windows-1250)</translation>
    </message>
    <message>
        <source>Chinese Simplified (GBK, 936)</source>
        <translation>Chiński uproszczony (GBK, 936)</translation>
    </message>
    <message>
        <source>Chinese Traditional (Big5, 950)</source>
        <translation>Chiński tradycyjny (Big5, 950)</translation>
    </message>
    <message>
        <source>Cyrillic (Windows-1251)</source>
        <translation>Cyrylica (Windows-1251)</translation>
    </message>
    <message>
        <source>Greek (Windows-1253)</source>
        <translation>Grecki (Windows-1253)</translation>
    </message>
    <message>
        <source>Hebrew (Windows-1255)</source>
        <translation>Hebrajski (Windows-1255)</translation>
    </message>
    <message>
        <source>Japanese (Shift-JIS, 932)</source>
        <translation>Japoński (Shift-JIS, 932)</translation>
    </message>
    <message>
        <source>Korean (949)</source>
        <translation>Koreański (949)</translation>
    </message>
    <message>
        <source>Thai (Windows-874)</source>
        <translation>Tajski (Windows-874)</translation>
    </message>
    <message>
        <source>Turkish (Windows-1254)</source>
        <translation>Turecki (Windows-1254)</translation>
    </message>
    <message>
        <source>Vietnamese (Windows-1258)</source>
        <translation>Wietnamski (Windows-1258)</translation>
    </message>
    <message>
        <source>Western European (Windows-1252)</source>
        <translation>Zachodnioeuropejski (Windows-1252)</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>WYŁ.</translation>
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
        <translation>STANDARDOWY</translation>
    </message>
    <message>
        <source>UNIVERSAL</source>
        <translation>UNIWERSALNY</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>WŁ.</translation>
    </message>
</context>
<context>
    <name>Duplicates</name>
    <message>
        <source>The same service</source>
        <translation>Ta sama usługa</translation>
    </message>
    <message>
        <source>The same name</source>
        <translation>Ta sama nazwa</translation>
    </message>
    <message>
        <source>SD and HD versions</source>
        <translation>Wersje SD i HD</translation>
    </message>
</context>
<context>
    <name>HistoryMessages</name>
    <message>
        <source>The transfer succeeded, but the receiver&apos;s history could not be kept: %1</source>
        <translation>Przesyłanie się powiodło, ale nie można było zachować historii odbiornika: %1</translation>
    </message>
    <message>
        <source>At its latest download the receiver held %1 TV and %2 radio channels; this upload sends %3 TV and %4 radio channels and replaces them. Upload anyway?</source>
        <translation>Przy ostatnim pobraniu odbiornik zawierał kanały TV: %1 i kanały radiowe: %2; to wysłanie przesyła kanały TV: %3 i kanały radiowe: %4, które je zastąpią. Wysłać mimo to?</translation>
    </message>
    <message>
        <source>Restore your lists from the upload of %1?</source>
        <translation>Przywrócić swoje listy z wysłania z %1?</translation>
    </message>
    <message>
        <source>Delete the download of %1 from the receiver&apos;s history?</source>
        <translation>Usunąć pobranie z %1 z historii odbiornika?</translation>
    </message>
    <message>
        <source>Delete the upload of %1 from the receiver&apos;s history?</source>
        <translation>Usunąć wysłanie z %1 z historii odbiornika?</translation>
    </message>
    <message>
        <source>the download of %1</source>
        <translation>pobraniem z %1</translation>
    </message>
    <message>
        <source>the upload of %1</source>
        <translation>wysłaniem z %1</translation>
    </message>
    <message>
        <source>Cannot read the snapshot &apos;%1&apos;: %2</source>
        <translation>Nie można odczytać migawki „%1”: %2</translation>
    </message>
    <message>
        <source>The receiver&apos;s history could not be changed: %1</source>
        <translation>Nie można zmienić historii odbiornika: %1</translation>
    </message>
    <message>
        <source>Failed to write &apos;%1&apos;: %2</source>
        <translation>Nie można zapisać „%1”: %2</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>Matched %1 channel; every channel matched.</source>
        <translation>Dopasowano %1 kanał; dopasowano wszystkie kanały.</translation>
    </message>
    <message>
        <source>Matched %1 channels; every channel matched.</source>
        <translation>Dopasowane kanały: %1; dopasowano wszystkie kanały.</translation>
    </message>
    <message>
        <source>%1, ... (%2 more)</source>
        <translation>%1, ... (i jeszcze %2)</translation>
    </message>
    <message>
        <source>Matched %1 channel; %2 not matched: %3.</source>
        <translation>Dopasowano %1 kanał; niedopasowane (%2): %3.</translation>
    </message>
    <message>
        <source>Matched %1 channels; %2 not matched: %3.</source>
        <translation>Dopasowane kanały: %1; niedopasowane (%2): %3.</translation>
    </message>
    <message>
        <source>%1 channel of the order file is not in this database.</source>
        <translation>%1 kanał z pliku kolejności nie występuje w tej bazie danych.</translation>
    </message>
    <message>
        <source>%1 channels of the order file are not in this database.</source>
        <translation>Kanały z pliku kolejności, których nie ma w tej bazie danych: %1.</translation>
    </message>
    <message>
        <source>The favourite lists were taken over for the matched channels.</source>
        <translation>Listy ulubionych przejęto dla dopasowanych kanałów.</translation>
    </message>
    <message>
        <source>%1 favourite entries did not fit: a favourite list holds at most 150 channels.</source>
        <translation>Pozycje ulubionych, które się nie zmieściły: %1 (lista ulubionych mieści najwyżej 150 kanałów).</translation>
    </message>
    <message>
        <source>; duplicate rows collapsed %1</source>
        <translation>; scalone zduplikowane wiersze: %1</translation>
    </message>
    <message>
        <source>; circular rows (right as V, left as H) %1</source>
        <translation>; wiersze z polaryzacją kołową (prawa jako V, lewa jako H): %1</translation>
    </message>
    <message>
        <source>Imported transponders: %1</source>
        <translation>Zaimportowane transpondery: %1</translation>
    </message>
    <message>
        <source>the transponder table is full: %1 of %2</source>
        <translation>tabela transponderów jest pełna: %1 z %2</translation>
    </message>
    <message>
        <source>%1; %2 transponder no channel uses can be released with Transponder &gt; Remove Unused... or quillon-tool fix IN OUT --release-unused</source>
        <translation>%1; %2 transponder nieużywany przez żaden kanał można zwolnić poleceniem Transponder &gt; Usuń nieużywane... lub quillon-tool fix IN OUT --release-unused</translation>
    </message>
    <message>
        <source>%1; %2 transponders no channel uses can be released with Transponder &gt; Remove Unused... or quillon-tool fix IN OUT --release-unused</source>
        <translation>%1; transpondery nieużywane przez żaden kanał (%2) można zwolnić poleceniem Transponder &gt; Usuń nieużywane... lub quillon-tool fix IN OUT --release-unused</translation>
    </message>
    <message>
        <source>added %1, updated %2, unchanged %3, skipped as DVB-S2 or out of range %4, skipped for unknown FEC %5, removed %6, kept because channels use them %7, did not fit %8</source>
        <translation>dodane: %1, zaktualizowane: %2, bez zmian: %3, pominięte jako DVB-S2 lub poza zakresem: %4, pominięte z powodu nieznanego FEC: %5, usunięte: %6, zachowane, bo używają ich kanały: %7, niezmieszczone: %8</translation>
    </message>
    <message>
        <source>; unreadable rows skipped %1</source>
        <translation>; pominięte nieczytelne wiersze: %1</translation>
    </message>
    <message>
        <source>line %1: the satellite &quot;%2&quot; has no transponder the receiver can use (DVB-S, 1 to 65000 MHz, 1 to 45000 kS/s, a known FEC)</source>
        <translation>wiersz %1: satelita „%2” nie ma transpondera, którego odbiornik może użyć (DVB-S, od 1 do 65000 MHz, od 1 do 45000 kS/s, znany FEC)</translation>
    </message>
    <message>
        <source>%1 channel of the order file is not in this database: %2.</source>
        <translation>%1 kanał z pliku kolejności nie występuje w tej bazie danych: %2.</translation>
    </message>
    <message>
        <source>%1 channels of the order file are not in this database: %2.</source>
        <translation>Kanały z pliku kolejności, których nie ma w tej bazie danych (%1): %2.</translation>
    </message>
    <message>
        <source>Restored your lists: %1 matched, %2 new, %3 gone.</source>
        <translation>Przywrócono listy: dopasowane: %1, nowe: %2, brakujące: %3.</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Język</translation>
    </message>
    <message>
        <source>Quillon shows the new language when it starts again.</source>
        <translation>Quillon pokaże nowy język po ponownym uruchomieniu.</translation>
    </message>
</context>
<context>
    <name>ListPrinting</name>
    <message>
        <source>the pages could not be drawn</source>
        <translation>nie udało się narysować stron</translation>
    </message>
</context>
<context>
    <name>Lists</name>
    <message>
        <source>Satellite</source>
        <translation>Satelita</translation>
    </message>
    <message>
        <source>TP Count</source>
        <translation>Liczba TP</translation>
    </message>
    <message>
        <source>Freq</source>
        <translation>Częst.</translation>
    </message>
    <message>
        <source>Polar</source>
        <translation>Polar.</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbol rate</translation>
    </message>
    <message>
        <source>FEC</source>
        <translation>FEC</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr</translation>
    </message>
    <message>
        <source>Fav Channel Name</source>
        <translation>Nazwa kanału ulubionego</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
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
        <translation>Nazwa satelity</translation>
    </message>
    <message>
        <source>TP</source>
        <translation>TP</translation>
    </message>
    <message>
        <source>TV Channel List</source>
        <translation>Lista kanałów TV</translation>
    </message>
    <message>
        <source>Radio Channel List</source>
        <translation>Lista kanałów radiowych</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Blokada</translation>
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
        <translation>&amp;Nowy	Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>&amp;Otwórz...	Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>&amp;Zapisz	Ctrl+S</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Zapisz &amp;jako...</translation>
    </message>
    <message>
        <source>&amp;Revert to Backup...</source>
        <translation>&amp;Przywróć kopię zapasową...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Eksportuj...</translation>
    </message>
    <message>
        <source>&amp;Import Channel Order...</source>
        <translation>&amp;Importuj kolejność kanałów...</translation>
    </message>
    <message>
        <source>&amp;Compare With...</source>
        <translation>Porówn&amp;aj z...</translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>&amp;Drukuj...	Ctrl+P</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>Podgląd &amp;wydruku</translation>
    </message>
    <message>
        <source>Export P&amp;DF...</source>
        <translation>Eksportuj do PD&amp;F...</translation>
    </message>
    <message>
        <source>Serial &amp;Transfer...	Ctrl+T</source>
        <translation>Transmisja &amp;szeregowa...	Ctrl+T</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Cofnij	Ctrl+Z</translation>
    </message>
    <message>
        <source>&amp;Redo	Ctrl+Y</source>
        <translation>&amp;Ponów	Ctrl+Y</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Edit	F2</source>
        <translation>Edytuj	F2</translation>
    </message>
    <message>
        <source>Delete	Del</source>
        <translation>Usuń	Del</translation>
    </message>
    <message>
        <source>Import Transponders...</source>
        <translation>Importuj transpondery...</translation>
    </message>
    <message>
        <source>Go to X	Ctrl+G</source>
        <translation>Przejdź do X	Ctrl+G</translation>
    </message>
    <message>
        <source>Move to X</source>
        <translation>Przenieś do X</translation>
    </message>
    <message>
        <source>Search Channel Name	Ctrl+F</source>
        <translation>Szukaj nazwy kanału	Ctrl+F</translation>
    </message>
    <message>
        <source>Sort...</source>
        <translation>Sortuj...</translation>
    </message>
    <message>
        <source>Move to Top	Alt+Home</source>
        <translation>Przenieś na początek	Alt+Home</translation>
    </message>
    <message>
        <source>Move to Bottom	Alt+End</source>
        <translation>Przenieś na koniec	Alt+End</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Zablokuj</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Odblokuj</translation>
    </message>
    <message>
        <source>Check Database...</source>
        <translation>Sprawdź bazę danych...</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Pasek narzędzi</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Pasek &amp;stanu</translation>
    </message>
    <message>
        <source>&amp;About Tunerdesk</source>
        <translation>&amp;O programie Tunerdesk</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>&amp;Satellite</source>
        <translation>&amp;Satelita</translation>
    </message>
    <message>
        <source>&amp;Transponder</source>
        <translation>&amp;Transponder</translation>
    </message>
    <message>
        <source>&amp;Channel</source>
        <translation>&amp;Kanał</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Widok</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>Tworzy nowy dokument
Nowy</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>Otwiera istniejący dokument
Otwórz</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>Zapisuje aktywny dokument
Zapisz</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>Zapisuje aktywny dokument pod nową nazwą
Zapisz jako</translation>
    </message>
    <message>
        <source>Export the database as CSV (one list) or JSON (every list)
Export</source>
        <translation>Eksportuje bazę danych do CSV (jedna lista) lub JSON (wszystkie listy)
Eksportuj</translation>
    </message>
    <message>
        <source>Load the backup kept by the first save over this file, as a change you can undo
Revert to Backup</source>
        <translation>Wczytuje kopię zapasową utworzoną przy pierwszym zapisie tego pliku jako zmianę, którą można cofnąć
Przywróć kopię zapasową</translation>
    </message>
    <message>
        <source>Put the channels in the order of a channel list exported as CSV or of another database
Import Channel Order</source>
        <translation>Ustawia kanały w kolejności z listy kanałów wyeksportowanej do CSV lub z innej bazy danych
Importuj kolejność kanałów</translation>
    </message>
    <message>
        <source>Print the channel lists
Print</source>
        <translation>Drukuje listy kanałów
Drukuj</translation>
    </message>
    <message>
        <source>Show the pages the channel lists print on
Print Preview</source>
        <translation>Pokazuje strony, na których zostaną wydrukowane listy kanałów
Podgląd wydruku</translation>
    </message>
    <message>
        <source>Save the printed channel lists as a PDF file
Export PDF</source>
        <translation>Zapisuje drukowane listy kanałów jako plik PDF
Eksportuj do PDF</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Otwórz ten dokument</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Zamyka aplikację; pyta o zapisanie dokumentów
Zakończ</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>Wyświetla informacje o programie, numer wersji i prawa autorskie
O programie</translation>
    </message>
    <message>
        <source>Undo the last change
Undo</source>
        <translation>Cofa ostatnią zmianę
Cofnij</translation>
    </message>
    <message>
        <source>Redo the change undone last
Redo</source>
        <translation>Ponawia ostatnio cofniętą zmianę
Ponów</translation>
    </message>
    <message>
        <source>Show or hide the toolbar
Toggle ToolBar</source>
        <translation>Pokazuje lub ukrywa pasek narzędzi
Pasek narzędzi</translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle StatusBar</source>
        <translation>Pokazuje lub ukrywa pasek stanu
Pasek stanu</translation>
    </message>
    <message>
        <source>Create a new Satellite
New Satellite</source>
        <translation>Tworzy nowego satelitę
Nowy satelita</translation>
    </message>
    <message>
        <source>Edit Seleted Satellite
Edit Satellite</source>
        <translation>Edytuje zaznaczonego satelitę
Edytuj satelitę</translation>
    </message>
    <message>
        <source>Delete Selected Satellite(s)
Del Satellite</source>
        <translation>Usuwa zaznaczone satelity
Usuń satelitę</translation>
    </message>
    <message>
        <source>Update the selected satellite&apos;s transponders from a satellites.xml or .ini transponder list
Import Transponders</source>
        <translation>Aktualizuje transpondery zaznaczonego satelity z listy transponderów satellites.xml lub .ini
Importuj transpondery</translation>
    </message>
    <message>
        <source>Create a new Transponder
New Transponder</source>
        <translation>Tworzy nowy transponder
Nowy transponder</translation>
    </message>
    <message>
        <source>Edit Selected Transponder
Edit Transponder</source>
        <translation>Edytuje zaznaczony transponder
Edytuj transponder</translation>
    </message>
    <message>
        <source>Delete Selected Transponder(s)
Del Transponder</source>
        <translation>Usuwa zaznaczone transpondery
Usuń transponder</translation>
    </message>
    <message>
        <source>Create a new Channel
New Channel</source>
        <translation>Tworzy nowy kanał
Nowy kanał</translation>
    </message>
    <message>
        <source>Edit Selected Channel
Edit Channel</source>
        <translation>Edytuje zaznaczony kanał
Edytuj kanał</translation>
    </message>
    <message>
        <source>Del Selected Channel(s)
Del Channel</source>
        <translation>Usuwa zaznaczone kanały
Usuń kanał</translation>
    </message>
    <message>
        <source>Go to Channel By Number
Go to Channel</source>
        <translation>Przechodzi do kanału o podanym numerze
Przejdź do kanału</translation>
    </message>
    <message>
        <source>Channel Move to..
 Channel Move</source>
        <translation>Przenosi kanał w inne miejsce
Przenieś kanał</translation>
    </message>
    <message>
        <source>Find Channel By Name
Find Channel By Name
Find Channel By Name
Find Channel By Name</source>
        <translation>Wyszukuje kanał według nazwy
Znajdź kanał według nazwy
Znajdź kanał według nazwy
Znajdź kanał według nazwy</translation>
    </message>
    <message>
        <source>Sort the channel list, or the selected channels, by name, satellite or service id
Sort Channels</source>
        <translation>Sortuje listę kanałów lub zaznaczone kanały według nazwy, satelity lub service ID
Sortuj kanały</translation>
    </message>
    <message>
        <source>Move the selected channels to the top of the list
Move to Top</source>
        <translation>Przenosi zaznaczone kanały na początek listy
Przenieś na początek</translation>
    </message>
    <message>
        <source>Move the selected channels to the bottom of the list
Move to Bottom</source>
        <translation>Przenosi zaznaczone kanały na koniec listy
Przenieś na koniec</translation>
    </message>
    <message>
        <source>Set the parental lock of the selected channels
Lock</source>
        <translation>Włącza blokadę rodzicielską zaznaczonych kanałów
Zablokuj</translation>
    </message>
    <message>
        <source>Clear the parental lock of the selected channels
Unlock</source>
        <translation>Wyłącza blokadę rodzicielską zaznaczonych kanałów
Odblokuj</translation>
    </message>
    <message>
        <source>Data Exchageing Tool
 Serial Transfer Tool</source>
        <translation>Narzędzie wymiany danych
Transmisja szeregowa</translation>
    </message>
    <message>
        <source>Check the database and fix what can be fixed safely
Check Database</source>
        <translation>Sprawdza bazę danych i naprawia to, co można bezpiecznie naprawić
Sprawdź bazę danych</translation>
    </message>
    <message>
        <source>Show what differs between another database and the open one
Compare With</source>
        <translation>Pokazuje różnice między inną bazą danych a otwartą
Porównaj z</translation>
    </message>
    <message>
        <source>Move Up	Alt+Up</source>
        <translation>Przenieś w górę	Alt+Up</translation>
    </message>
    <message>
        <source>Move Down	Alt+Down</source>
        <translation>Przenieś w dół	Alt+Down</translation>
    </message>
    <message>
        <source>Filter Channels	Ctrl+I</source>
        <translation>Filtruj kanały	Ctrl+I</translation>
    </message>
    <message>
        <source>Delete the channels not shown...</source>
        <translation>Usuń niewidoczne kanały...</translation>
    </message>
    <message>
        <source>Move the selected channels one row up
Move Up</source>
        <translation>Przenosi zaznaczone kanały o jeden wiersz w górę
Przenieś w górę</translation>
    </message>
    <message>
        <source>Move the selected channels one row down
Move Down</source>
        <translation>Przenosi zaznaczone kanały o jeden wiersz w dół
Przenieś w dół</translation>
    </message>
    <message>
        <source>Filter the channel list by name, satellite, transponder, lock or favourite list
Filter Channels</source>
        <translation>Filtruje listę kanałów według nazwy, satelity, transpondera, blokady lub listy ulubionych
Filtruj kanały</translation>
    </message>
    <message>
        <source>Delete every channel of the list that the filter hides
Delete Channels Not Shown</source>
        <translation>Usuwa wszystkie kanały listy, które ukrywa filtr
Usuń niewidoczne kanały</translation>
    </message>
    <message>
        <source>&amp;Take From Another Database...</source>
        <translation>Przejmij z innej &amp;bazy danych...</translation>
    </message>
    <message>
        <source>Remove Unused...</source>
        <translation>Usuń nieużywane...</translation>
    </message>
    <message>
        <source>Merge Near Duplicates...</source>
        <translation>Scal bliskie duplikaty...</translation>
    </message>
    <message>
        <source>Find Duplicates...</source>
        <translation>Znajdź duplikaty...</translation>
    </message>
    <message>
        <source>Release the transponders no channel uses, of the selected satellite or of all
Remove Unused Transponders</source>
        <translation>Zwalnia transpondery nieużywane przez żaden kanał – zaznaczonego satelity lub wszystkich
Usuń nieużywane transpondery</translation>
    </message>
    <message>
        <source>Move the channels of transponders with a twin within 2 MHz onto the twin and release them
Merge Near Duplicates</source>
        <translation>Przenosi kanały transponderów, które mają bliźniaczy transponder w odległości do 2 MHz, na ten bliźniaczy transponder i zwalnia je
Scal bliskie duplikaty</translation>
    </message>
    <message>
        <source>Find channels listed more than once and remove all but one of each
Find Duplicates</source>
        <translation>Wyszukuje kanały występujące więcej niż raz i usuwa wszystkie poza jednym z każdej grupy
Znajdź duplikaty</translation>
    </message>
    <message>
        <source>Take satellites, transponders and channels from another database into the open one
Take From</source>
        <translation>Przejmuje satelity, transpondery i kanały z innej bazy danych do otwartej
Przejmij z</translation>
    </message>
    <message>
        <source>Receiver &amp;History...</source>
        <translation>&amp;Historia odbiornika...</translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>Wy&amp;tnij	Ctrl+X</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>&amp;Kopiuj	Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>&amp;Wklej	Ctrl+V</translation>
    </message>
    <message>
        <source>Move to Transponder...</source>
        <translation>Przenieś na transponder...</translation>
    </message>
    <message>
        <source>User Guide	F1</source>
        <translation>Podręcznik użytkownika	F1</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Skróty klawiszowe</translation>
    </message>
    <message>
        <source>Cut the selected rows of the list, to paste them elsewhere
Cut</source>
        <translation>Wycina zaznaczone wiersze listy, aby wkleić je w innym miejscu
Wytnij</translation>
    </message>
    <message>
        <source>Copy the selected rows of the list
Copy</source>
        <translation>Kopiuje zaznaczone wiersze listy
Kopiuj</translation>
    </message>
    <message>
        <source>Paste the rows cut or copied into the list
Paste</source>
        <translation>Wkleja do listy wycięte lub skopiowane wiersze
Wklej</translation>
    </message>
    <message>
        <source>Show the guide to the main tasks
User Guide</source>
        <translation>Pokazuje przewodnik po najważniejszych zadaniach
Podręcznik użytkownika</translation>
    </message>
    <message>
        <source>List every key of the menus and lists
Keyboard Shortcuts</source>
        <translation>Wyświetla wszystkie klawisze menu i list
Skróty klawiszowe</translation>
    </message>
    <message>
        <source>Put the selected channels on another transponder of a satellite
Move to Transponder</source>
        <translation>Przenosi zaznaczone kanały na inny transponder satelity
Przenieś na transponder</translation>
    </message>
    <message>
        <source>Show the databases that went to or came from the receiver
Receiver History</source>
        <translation>Pokazuje bazy danych wysłane do odbiornika lub z niego pobrane
Historia odbiornika</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>NO SUPPORT FOR OLD DataBase</source>
        <translation>Stara baza danych nie jest obsługiwana</translation>
    </message>
    <message>
        <source>This Satellite don&apos;t delete. %1 have %2 channel(s)</source>
        <translation>Nie można usunąć satelity %1, ponieważ ma kanały (%2).</translation>
    </message>
    <message>
        <source>%1 channel(s) added to FAV %2; %3 did not fit: a favourite list holds at most 150 channels.</source>
        <translation>Dodano kanały do FAV %2: %1; nie zmieściło się: %3 (lista ulubionych mieści najwyżej 150 kanałów).</translation>
    </message>
    <message>
        <source>%1 channel(s) already in FAV %2 were skipped.</source>
        <translation>Pominięto kanały, które już są w FAV %2: %1.</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... i jeszcze %1</translation>
    </message>
    <message>
        <source>There are only %1 channels in this list.</source>
        <translation>Liczba kanałów na tej liście: tylko %1.</translation>
    </message>
    <message>
        <source>This Transponder don&apos;t delete. It has %1 channel(s)</source>
        <translation>Nie można usunąć tego transpondera, ponieważ ma kanały (%1).</translation>
    </message>
    <message>
        <source>Delete the %1 channel on %2?</source>
        <translation>Usunąć %1 kanał z %2?</translation>
    </message>
    <message>
        <source>Delete the %1 channels on %2?</source>
        <translation>Usunąć kanały z %2 (%1)?</translation>
    </message>
    <message>
        <source>There are no channels on %1.</source>
        <translation>%1 nie ma żadnych kanałów.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>BŁĄD</translation>
    </message>
    <message>
        <source>WARNNING</source>
        <translation>OSTRZEŻENIE</translation>
    </message>
    <message>
        <source>Satellite Momery full.</source>
        <translation>Pamięć satelitów jest pełna.</translation>
    </message>
    <message>
        <source>Satellite Name Invalid!</source>
        <translation>Nieprawidłowa nazwa satelity!</translation>
    </message>
    <message>
        <source>Select Satellite!</source>
        <translation>Wybierz satelitę!</translation>
    </message>
    <message>
        <source>Select Satellite</source>
        <translation>Wybierz satelitę</translation>
    </message>
    <message>
        <source>Satellite Error.</source>
        <translation>Błąd satelity.</translation>
    </message>
    <message>
        <source>Select TP</source>
        <translation>Wybierz TP</translation>
    </message>
    <message>
        <source>Memory Full</source>
        <translation>Pamięć jest pełna</translation>
    </message>
    <message>
        <source>Invalid Data! Check Frequency</source>
        <translation>Nieprawidłowe dane! Sprawdź częstotliwość</translation>
    </message>
    <message>
        <source>Invalid Data! Check SymbolRate</source>
        <translation>Nieprawidłowe dane! Sprawdź symbol rate</translation>
    </message>
    <message>
        <source>Invalid Data! Check FEC</source>
        <translation>Nieprawidłowe dane! Sprawdź FEC</translation>
    </message>
    <message>
        <source>Select Tp &amp; Satellite First!</source>
        <translation>Najpierw wybierz TP i satelitę!</translation>
    </message>
    <message>
        <source>Sorry!, Channel Overflow</source>
        <translation>Niestety, pamięć kanałów jest pełna!</translation>
    </message>
    <message>
        <source>Check Video PID!!</source>
        <translation>Sprawdź PID wideo!</translation>
    </message>
    <message>
        <source>Check Audio PID!!</source>
        <translation>Sprawdź PID audio!</translation>
    </message>
    <message>
        <source>Check PCR PID!!</source>
        <translation>Sprawdź PID PCR!</translation>
    </message>
    <message>
        <source>ServiceName Invalid</source>
        <translation>Nieprawidłowa nazwa usługi</translation>
    </message>
    <message>
        <source>Select Channel!</source>
        <translation>Wybierz kanał!</translation>
    </message>
    <message>
        <source>No Channel!</source>
        <translation>Brak kanału!</translation>
    </message>
    <message>
        <source>Not Found</source>
        <translation>Nie znaleziono</translation>
    </message>
    <message>
        <source>Search continued from the top of the list.</source>
        <translation>Wyszukiwanie wznowiono od początku listy.</translation>
    </message>
    <message>
        <source>Search continued from the bottom of the list.</source>
        <translation>Wyszukiwanie wznowiono od końca listy.</translation>
    </message>
    <message>
        <source>Delete the %1 channel of the %2 that the filter hides?</source>
        <translation>%2: usunąć %1 kanał ukryty przez filtr?</translation>
    </message>
    <message>
        <source>Delete the %1 channels of the %2 that the filter hides?</source>
        <translation>%2: usunąć kanały ukryte przez filtr (%1)?</translation>
    </message>
    <message>
        <source>The filter hides no channel.</source>
        <translation>Filtr nie ukrywa żadnego kanału.</translation>
    </message>
    <message>
        <source>The new channel is not shown: the filter hides it.</source>
        <translation>Nowy kanał nie jest widoczny: ukrywa go filtr.</translation>
    </message>
    <message>
        <source>Channels are moved with Cut (Ctrl+X), then Paste (Ctrl+V) on the row they go before.</source>
        <translation>Kanały przenosi się poleceniem Wytnij (Ctrl+X), a potem Wklej (Ctrl+V) w wierszu, przed którym mają się znaleźć.</translation>
    </message>
    <message>
        <source>Deleted %1 channel. Ctrl+Z takes it back.</source>
        <translation>Usunięto %1 kanał. Ctrl+Z cofa usunięcie.</translation>
    </message>
    <message>
        <source>Deleted %1 channels. Ctrl+Z takes it back.</source>
        <translation>Usunięte kanały: %1. Ctrl+Z cofa usunięcie.</translation>
    </message>
    <message>
        <source>Deleted %1 favourite. Ctrl+Z takes it back.</source>
        <translation>Usunięto %1 pozycję ulubionych. Ctrl+Z cofa usunięcie.</translation>
    </message>
    <message>
        <source>Deleted %1 favourites. Ctrl+Z takes it back.</source>
        <translation>Usunięte pozycje ulubionych: %1. Ctrl+Z cofa usunięcie.</translation>
    </message>
    <message>
        <source>Deleted %1 satellite. Ctrl+Z takes it back.</source>
        <translation>Usunięto %1 satelitę. Ctrl+Z cofa usunięcie.</translation>
    </message>
    <message>
        <source>Deleted %1 satellites. Ctrl+Z takes it back.</source>
        <translation>Usunięte satelity: %1. Ctrl+Z cofa usunięcie.</translation>
    </message>
    <message>
        <source>Deleted %1 transponder. Ctrl+Z takes it back.</source>
        <translation>Usunięto %1 transponder. Ctrl+Z cofa usunięcie.</translation>
    </message>
    <message>
        <source>Deleted %1 transponders. Ctrl+Z takes it back.</source>
        <translation>Usunięte transpondery: %1. Ctrl+Z cofa usunięcie.</translation>
    </message>
    <message>
        <source>No transponder is unused: every one carries a channel.</source>
        <translation>Nie ma nieużywanych transponderów: każdy przenosi jakiś kanał.</translation>
    </message>
    <message>
        <source>No transponder has a twin of the same polarisation within 2 MHz listed before it.</source>
        <translation>Żaden transponder nie ma wymienionego przed nim bliźniaczego transpondera o tej samej polaryzacji w odległości do 2 MHz.</translation>
    </message>
    <message>
        <source>Release the %1 transponder that no channel uses?</source>
        <translation>Zwolnić %1 transponder, którego nie używa żaden kanał?</translation>
    </message>
    <message>
        <source>Release the %1 transponders that no channel uses?</source>
        <translation>Zwolnić transpondery, których nie używa żaden kanał (%1)?</translation>
    </message>
    <message>
        <source>Merge the %1 transponder that has a twin of the same polarisation within 2 MHz into the twin listed first? Its channels move there.</source>
        <translation>Scalić %1 transponder, który ma bliźniaczy transponder o tej samej polaryzacji w odległości do 2 MHz, z bliźniakiem wymienionym jako pierwszy? Jego kanały zostaną tam przeniesione.</translation>
    </message>
    <message>
        <source>Merge the %1 transponders that have a twin of the same polarisation within 2 MHz into the twin listed first? Their channels move there.</source>
        <translation>Scalić transpondery (%1), które mają bliźniaczy transponder o tej samej polaryzacji w odległości do 2 MHz, z bliźniakami wymienionymi jako pierwsze? Ich kanały zostaną tam przeniesione.</translation>
    </message>
    <message>
        <source>No satellite lists a transponder to move the channels to.</source>
        <translation>Żaden satelita nie wymienia transpondera, na który można przenieść kanały.</translation>
    </message>
</context>
<context>
    <name>Print</name>
    <message>
        <source>No.</source>
        <translation>Nr</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satelita</translation>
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
        <translation>dodanie satelity</translation>
    </message>
    <message>
        <source>Edit Satellite</source>
        <translation>edycja satelity</translation>
    </message>
    <message>
        <source>Delete Satellite</source>
        <translation>usunięcie satelity</translation>
    </message>
    <message>
        <source>Delete Satellites</source>
        <translation>usunięcie satelitów</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>dodanie transpondera</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>edycja transpondera</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>usunięcie transpondera</translation>
    </message>
    <message>
        <source>Delete Transponders</source>
        <translation>usunięcie transponderów</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>dodanie kanału</translation>
    </message>
    <message>
        <source>Edit Channel</source>
        <translation>edycja kanału</translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation>usunięcie kanału</translation>
    </message>
    <message>
        <source>Delete Channels</source>
        <translation>usunięcie kanałów</translation>
    </message>
    <message>
        <source>Move Channel</source>
        <translation>przeniesienie kanału</translation>
    </message>
    <message>
        <source>Move Channels</source>
        <translation>przeniesienie kanałów</translation>
    </message>
    <message>
        <source>Add Favourite</source>
        <translation>dodanie ulubionego</translation>
    </message>
    <message>
        <source>Add Favourites</source>
        <translation>dodanie ulubionych</translation>
    </message>
    <message>
        <source>Remove Favourite</source>
        <translation>usunięcie ulubionego</translation>
    </message>
    <message>
        <source>Remove Favourites</source>
        <translation>usunięcie ulubionych</translation>
    </message>
    <message>
        <source>Move Favourite</source>
        <translation>przeniesienie ulubionego</translation>
    </message>
    <message>
        <source>Move Favourites</source>
        <translation>przeniesienie ulubionych</translation>
    </message>
    <message>
        <source>Move Satellite</source>
        <translation>przeniesienie satelity</translation>
    </message>
    <message>
        <source>Move Satellites</source>
        <translation>przeniesienie satelitów</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>pobranie</translation>
    </message>
    <message>
        <source>Revert to Backup</source>
        <translation>przywrócenie kopii zapasowej</translation>
    </message>
    <message>
        <source>Fix Database</source>
        <translation>naprawa bazy danych</translation>
    </message>
    <message>
        <source>Sort Channels</source>
        <translation>sortowanie kanałów</translation>
    </message>
    <message>
        <source>Import Channel Order</source>
        <translation>import kolejności kanałów</translation>
    </message>
    <message>
        <source>Import Transponders</source>
        <translation>import transponderów</translation>
    </message>
    <message>
        <source>Lock Channel</source>
        <translation>zablokowanie kanału</translation>
    </message>
    <message>
        <source>Lock Channels</source>
        <translation>zablokowanie kanałów</translation>
    </message>
    <message>
        <source>Unlock Channel</source>
        <translation>odblokowanie kanału</translation>
    </message>
    <message>
        <source>Unlock Channels</source>
        <translation>odblokowanie kanałów</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>zmiana</translation>
    </message>
    <message>
        <source>Delete Channels Not Shown</source>
        <translation>usunięcie niewidocznych kanałów</translation>
    </message>
    <message>
        <source>Remove Unused Transponders</source>
        <translation>usunięcie nieużywanych transponderów</translation>
    </message>
    <message>
        <source>Merge Near-Duplicate Transponders</source>
        <translation>scalenie bliskich duplikatów transponderów</translation>
    </message>
    <message>
        <source>Remove Duplicates</source>
        <translation>usunięcie duplikatów</translation>
    </message>
    <message>
        <source>Take Channels</source>
        <translation>przejęcie kanałów</translation>
    </message>
    <message>
        <source>Move Channel to Transponder</source>
        <translation>przeniesienie kanału na transponder</translation>
    </message>
    <message>
        <source>Move Channels to Transponder</source>
        <translation>przeniesienie kanałów na transponder</translation>
    </message>
    <message>
        <source>Restore My Lists</source>
        <translation>przywrócenie moich list</translation>
    </message>
</context>
<context>
    <name>Take</name>
    <message>
        <source>the name of satellite &apos;%1&apos; has a character the code page %2 cannot hold: %3</source>
        <translation>nazwa satelity „%1” zawiera znak, którego strona kodowa %2 nie obsługuje: %3</translation>
    </message>
    <message>
        <source>%1 satellites to add, %2 places left in the satellite list</source>
        <translation>satelity do dodania: %1, wolne miejsca na liście satelitów: %2</translation>
    </message>
    <message>
        <source>%1 transponders to add, %2 places left in the transponder table</source>
        <translation>transpondery do dodania: %1, wolne miejsca w tabeli transponderów: %2</translation>
    </message>
    <message>
        <source>%1 transponders to add to &apos;%2&apos;, %3 places left in its list</source>
        <translation>transpondery do dodania do „%2”: %1, wolne miejsca na jego liście: %3</translation>
    </message>
    <message>
        <source>%1 channels chosen, %2 places left in the TV list</source>
        <translation>wybrane kanały: %1, wolne miejsca na liście TV: %2</translation>
    </message>
    <message>
        <source>%1 channels chosen, %2 places left in the radio list</source>
        <translation>wybrane kanały: %1, wolne miejsca na liście radiowej: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: %2 channels, %3 transponders added, the satellite added</source>
        <translation>„%1”: dodano kanały: %2, transpondery: %3 oraz satelitę</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: %2 channels, %3 transponders added</source>
        <translation>„%1”: dodano kanały: %2, transpondery: %3</translation>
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
        <translation>wbudowany</translation>
    </message>
    <message>
        <source>serial</source>
        <translation>szeregowy</translation>
    </message>
    <message>
        <source>SEND SATELLITE DATA...</source>
        <translation>WYSYŁANIE DANYCH SATELITÓW...</translation>
    </message>
    <message>
        <source>SEND TPINFO DATA...</source>
        <translation>WYSYŁANIE DANYCH TRANSPONDERÓW...</translation>
    </message>
    <message>
        <source>SEND CHANNEL LIST DATA...</source>
        <translation>WYSYŁANIE DANYCH LIST KANAŁÓW...</translation>
    </message>
    <message>
        <source>SEND TV CHANNEL DATA...</source>
        <translation>WYSYŁANIE DANYCH KANAŁÓW TV...</translation>
    </message>
    <message>
        <source>SEND RADIO CHANNEL DATA...</source>
        <translation>WYSYŁANIE DANYCH KANAŁÓW RADIOWYCH...</translation>
    </message>
    <message>
        <source>SEND FAVOITE LIST...</source>
        <translation>WYSYŁANIE LIST ULUBIONYCH...</translation>
    </message>
    <message>
        <source>SATELLITE DATA...</source>
        <translation>DANE SATELITÓW...</translation>
    </message>
    <message>
        <source>TRANSPONDER DATA...</source>
        <translation>DANE TRANSPONDERÓW...</translation>
    </message>
    <message>
        <source>CHANNEL LIST DATA...</source>
        <translation>DANE LIST KANAŁÓW...</translation>
    </message>
    <message>
        <source>TV CHANNEL...</source>
        <translation>KANAŁY TV...</translation>
    </message>
    <message>
        <source>RADIO CHANNEL...</source>
        <translation>KANAŁY RADIOWE...</translation>
    </message>
    <message>
        <source>FAVLITE LIST...</source>
        <translation>LISTY ULUBIONYCH...</translation>
    </message>
    <message>
        <source>satellites</source>
        <translation>satelity</translation>
    </message>
    <message>
        <source>transponders</source>
        <translation>transpondery</translation>
    </message>
    <message>
        <source>channel order lists</source>
        <translation>listy kolejności kanałów</translation>
    </message>
    <message>
        <source>TV channels</source>
        <translation>kanały TV</translation>
    </message>
    <message>
        <source>radio channels</source>
        <translation>kanały radiowe</translation>
    </message>
    <message>
        <source>favourites</source>
        <translation>ulubione</translation>
    </message>
    <message>
        <source>Serial Connection</source>
        <translation>Połączenie szeregowe</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>PC -&gt; SetTopBox</source>
        <translation>PC -&gt; Odbiornik</translation>
    </message>
    <message>
        <source>SetTopBox -&gt; PC</source>
        <translation>Odbiornik -&gt; PC</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Połącz</translation>
    </message>
    <message>
        <source>DisConnect</source>
        <translation>Rozłącz</translation>
    </message>
    <message>
        <source>Data Transfer</source>
        <translation>Przesyłanie danych</translation>
    </message>
    <message>
        <source>Serial Port</source>
        <translation>Port szeregowy</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Weryfikuj</translation>
    </message>
    <message>
        <source>Reading the receiver&apos;s database back to verify...</source>
        <translation>Ponowne odczytywanie bazy danych odbiornika w celu weryfikacji...</translation>
    </message>
    <message>
        <source>Reading the database a second time to verify...</source>
        <translation>Drugie odczytywanie bazy danych w celu weryfikacji...</translation>
    </message>
    <message>
        <source>Verified: the receiver holds what was sent.</source>
        <translation>Zweryfikowano: odbiornik zawiera to, co wysłano.</translation>
    </message>
    <message>
        <source>Verify failed: the receiver&apos;s %1 differ from what was sent.</source>
        <translation>Weryfikacja nieudana: dane odbiornika (%1) różnią się od wysłanych.</translation>
    </message>
    <message>
        <source>Verified: both reads agree.</source>
        <translation>Zweryfikowano: oba odczyty są zgodne.</translation>
    </message>
    <message>
        <source>Verify failed: the two reads differ in the %1; nothing was taken over.</source>
        <translation>Weryfikacja nieudana: odczyty różnią się (%1); niczego nie przejęto.</translation>
    </message>
    <message>
        <source>Not verified: the line went away.</source>
        <translation>Nie zweryfikowano: połączenie zostało przerwane.</translation>
    </message>
    <message>
        <source>Download complete: %1 TV, %2 radio (verified)</source>
        <translation>Pobieranie zakończone: TV: %1, radio: %2 (zweryfikowano)</translation>
    </message>
    <message>
        <source>Download complete: %1 TV, %2 radio (not verified)</source>
        <translation>Pobieranie zakończone: TV: %1, radio: %2 (nie zweryfikowano)</translation>
    </message>
    <message>
        <source>Upload complete (verified)</source>
        <translation>Wysyłanie zakończone (zweryfikowano)</translation>
    </message>
    <message>
        <source>Upload complete (not verified)</source>
        <translation>Wysyłanie zakończone (nie zweryfikowano)</translation>
    </message>
    <message>
        <source>The receiver stopped answering during the %1 (block %2 of %3); the open database was not changed.</source>
        <translation>Odbiornik przestał odpowiadać podczas przesyłania: %1 (blok %2 z %3); otwarta baza danych nie została zmieniona.</translation>
    </message>
    <message>
        <source>The line to the receiver went away during the %1 (block %2 of %3); the open database was not changed.</source>
        <translation>Połączenie z odbiornikiem zostało przerwane podczas przesyłania: %1 (blok %2 z %3); otwarta baza danych nie została zmieniona.</translation>
    </message>
    <message>
        <source>The download was stopped during the %1 (block %2 of %3); the open database was not changed.</source>
        <translation>Pobieranie zatrzymano podczas przesyłania: %1 (blok %2 z %3); otwarta baza danych nie została zmieniona.</translation>
    </message>
    <message>
        <source>The receiver stopped answering during the %1 (block %2 of %3); its database may be incomplete: upload again.</source>
        <translation>Odbiornik przestał odpowiadać podczas przesyłania: %1 (blok %2 z %3); jego baza danych może być niekompletna: wyślij ponownie.</translation>
    </message>
    <message>
        <source>The line to the receiver went away during the %1 (block %2 of %3); its database may be incomplete: upload again.</source>
        <translation>Połączenie z odbiornikiem zostało przerwane podczas przesyłania: %1 (blok %2 z %3); jego baza danych może być niekompletna: wyślij ponownie.</translation>
    </message>
    <message>
        <source>The upload was stopped during the %1 (block %2 of %3); the receiver&apos;s database may be incomplete.</source>
        <translation>Wysyłanie zatrzymano podczas przesyłania: %1 (blok %2 z %3); baza danych odbiornika może być niekompletna.</translation>
    </message>
    <message>
        <source>The receiver did not answer; nothing was transferred and the open database was not changed.</source>
        <translation>Odbiornik nie odpowiedział; niczego nie przesłano, a otwarta baza danych nie została zmieniona.</translation>
    </message>
    <message>
        <source>The line to the receiver went away before it answered; the open database was not changed.</source>
        <translation>Połączenie z odbiornikiem zostało przerwane, zanim odpowiedział; otwarta baza danych nie została zmieniona.</translation>
    </message>
    <message>
        <source>The transfer was stopped before the receiver answered; the open database was not changed.</source>
        <translation>Przesyłanie zatrzymano, zanim odbiornik odpowiedział; otwarta baza danych nie została zmieniona.</translation>
    </message>
    <message>
        <source>channel records</source>
        <translation>rekordy kanałów</translation>
    </message>
    <message>
        <source>radio channel records</source>
        <translation>rekordy kanałów radiowych</translation>
    </message>
    <message>
        <source>favourite lists</source>
        <translation>listy ulubionych</translation>
    </message>
    <message>
        <source>%1 of the check&apos;s read</source>
        <translation>%1 (odczyt kontrolny)</translation>
    </message>
    <message>
        <source>Waiting for the receiver... %1 s</source>
        <translation>Oczekiwanie na odbiornik... %1 s</translation>
    </message>
    <message>
        <source>The receiver has not answered for %1 seconds. Keep waiting, or stop the transfer?</source>
        <translation>Odbiornik nie odpowiada od %1 s. Czekać dalej czy zatrzymać przesyłanie?</translation>
    </message>
    <message>
        <source>Keep Waiting</source>
        <translation>Czekaj dalej</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>Pozostało: %1</translation>
    </message>
    <message>
        <source>%1 cannot be opened: permission denied. Members of the group &apos;%2&apos; may use it (sudo adduser $USER %2, then log in again).</source>
        <translation>Nie można otworzyć %1: brak uprawnień. Mogą go używać członkowie grupy „%2” (sudo adduser $USER %2, a następnie zaloguj się ponownie).</translation>
    </message>
    <message>
        <source>%1 cannot be opened: permission denied.</source>
        <translation>Nie można otworzyć %1: brak uprawnień.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: missing, busy, or not a serial device.</source>
        <translation>Nie można otworzyć %1: urządzenie nie istnieje, jest zajęte lub nie jest urządzeniem szeregowym.</translation>
    </message>
</context>
<context>
    <name>quillon::CLineupView</name>
    <message>
        <source>FAV %1 Channel List</source>
        <translation>Lista kanałów FAV %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Cofnij: %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Ponów: %1</translation>
    </message>
    <message>
        <source>%1 TV, %2 radio, %3 selected</source>
        <translation>TV: %1, radio: %2, zaznaczone: %3</translation>
    </message>
    <message>
        <source>shown %1 of %2</source>
        <translation>widoczne: %1 z %2</translation>
    </message>
    <message>
        <source>1 channel</source>
        <translation>1 kanał</translation>
    </message>
    <message>
        <source>%1 channels</source>
        <translation>Kanały: %1</translation>
    </message>
    <message>
        <source>FAV %1 : %2</source>
        <translation>FAV %1 : %2</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Cofnij: %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ponów</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Ponów: %1</translation>
    </message>
</context>
<context>
    <name>quillon::CheckDatabaseDialog</name>
    <message>
        <source>can be fixed</source>
        <translation>do naprawienia</translation>
    </message>
    <message>
        <source>to fix by hand</source>
        <translation>do naprawienia ręcznie</translation>
    </message>
    <message>
        <source>information</source>
        <translation>informacja</translation>
    </message>
    <message>
        <source>Check Database</source>
        <translation>Sprawdź bazę danych</translation>
    </message>
    <message>
        <source>Fix</source>
        <translation>Napraw</translation>
    </message>
    <message>
        <source>%1 (%2, %3)</source>
        <translation>%1 (%2, %3)</translation>
    </message>
    <message>
        <source>No findings: the database is consistent.</source>
        <translation>Brak problemów: baza danych jest spójna.</translation>
    </message>
    <message>
        <source>%1 findings, %2 of them can be fixed. Double-click a finding to select its row.</source>
        <translation>Znalezione problemy: %1, w tym do naprawienia: %2. Kliknij dwukrotnie problem, aby zaznaczyć jego wiersz.</translation>
    </message>
    <message>
        <source>1 change made.</source>
        <translation>Wprowadzono 1 zmianę.</translation>
    </message>
    <message>
        <source>%1 changes made.</source>
        <translation>Wprowadzone zmiany: %1.</translation>
    </message>
    <message>
        <source>Move to Transponder...</source>
        <translation>Przenieś na transponder...</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Zapisz jako...</translation>
    </message>
    <message>
        <source>Save the list of changes as a text file</source>
        <translation>Zapisuje listę zmian jako plik tekstowy</translation>
    </message>
    <message>
        <source>Save Changes As</source>
        <translation>Zapisz zmiany jako</translation>
    </message>
    <message>
        <source>Text Files (*.txt)</source>
        <translation>Pliki tekstowe (*.txt)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>database changes</source>
        <translation>zmiany bazy danych</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Nie można zapisać %1: %2</translation>
    </message>
</context>
<context>
    <name>quillon::CompareWindow</name>
    <message>
        <source>Added</source>
        <translation>Dodane</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Usunięte</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Zmienione</translation>
    </message>
    <message>
        <source>Moved</source>
        <translation>Przeniesione</translation>
    </message>
    <message>
        <source>Renamed</source>
        <translation>Ze zmienioną nazwą</translation>
    </message>
    <message>
        <source>Compare With %1</source>
        <translation>Porównanie z %1</translation>
    </message>
    <message>
        <source>Compare Again</source>
        <translation>Porównaj ponownie</translation>
    </message>
    <message>
        <source>Satellites</source>
        <translation>Satelity</translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation>Transpondery</translation>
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
        <translation>Ulubione</translation>
    </message>
    <message>
        <source>No differences between %1 and the open database.</source>
        <translation>Brak różnic między %1 a otwartą bazą danych.</translation>
    </message>
    <message>
        <source>%1 differences from %2 to the open database. Double-click a row to select it in the main window.</source>
        <translation>Różnice między %2 a otwartą bazą danych: %1. Kliknij dwukrotnie wiersz, aby zaznaczyć go w oknie głównym.</translation>
    </message>
    <message>
        <source>Not in the open database.</source>
        <translation>Brak w otwartej bazie danych.</translation>
    </message>
    <message>
        <source>No longer in the open database; Compare Again shows it as it is now.</source>
        <translation>Nie ma już w otwartej bazie danych; „Porównaj ponownie” pokaże obecny stan.</translation>
    </message>
    <message>
        <source>Take These Into the Open Database</source>
        <translation>Przejmij je do otwartej bazy danych</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos;</source>
        <comment>a favourite list&apos;s number and name</comment>
        <translation>%1 „%2”</translation>
    </message>
</context>
<context>
    <name>quillon::FilterBar</name>
    <message>
        <source>Filter (Ctrl+I)</source>
        <translation>Filtr (Ctrl+I)</translation>
    </message>
    <message>
        <source>All satellites</source>
        <translation>Wszystkie satelity</translation>
    </message>
    <message>
        <source>All TPs</source>
        <translation>Wszystkie TP</translation>
    </message>
    <message>
        <source>Any CAS</source>
        <translation>Dowolny CAS</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>Kodowane</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Niekodowane</translation>
    </message>
    <message>
        <source>Any lock</source>
        <translation>Dowolna blokada</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Zablokowane</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Niezablokowane</translation>
    </message>
    <message>
        <source>Any FAV</source>
        <translation>Dowolne FAV</translation>
    </message>
    <message>
        <source>In no FAV</source>
        <translation>Poza FAV</translation>
    </message>
    <message>
        <source>In FAV %1</source>
        <translation>W FAV %1</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Clear the filter</source>
        <translation>Wyczyść filtr</translation>
    </message>
</context>
<context>
    <name>quillon::FindDuplicatesDialog</name>
    <message>
        <source>Find Duplicates</source>
        <translation>Znajdź duplikaty</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numer</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Tuning</source>
        <translation>Parametry strojenia</translation>
    </message>
    <message>
        <source>Favourite lists</source>
        <translation>Listy ulubionych</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Blokada</translation>
    </message>
    <message>
        <source>Remove Duplicates</source>
        <translation>Usuń duplikaty</translation>
    </message>
    <message>
        <source>%1, %2: %3 channels</source>
        <translation>%1, %2: kanały: %3</translation>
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
        <translation>Zablokowany</translation>
    </message>
    <message>
        <source>Ticked: the channel to keep</source>
        <translation>Zaznaczony: kanał do zachowania</translation>
    </message>
    <message>
        <source>No duplicates found.</source>
        <translation>Nie znaleziono duplikatów.</translation>
    </message>
    <message>
        <source>%1 groups. In each, the ticked channel stays and takes the favourite lists and the lock of the others. Tick the groups to clean up.</source>
        <translation>Grupy: %1. W każdej z nich zaznaczony kanał zostaje i przejmuje listy ulubionych oraz blokadę pozostałych. Zaznacz grupy do uporządkowania.</translation>
    </message>
    <message>
        <source>1 channel removed.</source>
        <translation>Usunięto 1 kanał.</translation>
    </message>
    <message>
        <source>%1 channels removed.</source>
        <translation>Usunięte kanały: %1.</translation>
    </message>
</context>
<context>
    <name>quillon::GuideWindow</name>
    <message>
        <source>User Guide</source>
        <translation>Podręcznik użytkownika</translation>
    </message>
</context>
<context>
    <name>quillon::ReceiverHistoryWindow</name>
    <message>
        <source>Upload</source>
        <translation>Wysłanie</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Pobranie</translation>
    </message>
    <message>
        <source>Receiver History</source>
        <translation>Historia odbiornika</translation>
    </message>
    <message>
        <source>Date and Time</source>
        <translation>Data i godzina</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Kierunek</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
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
        <translation>Zweryfikowane</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Zachowane</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Porównaj</translation>
    </message>
    <message>
        <source>Restore My Lists From It</source>
        <translation>Przywróć z niego moje listy</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Export as .cdb...</source>
        <translation>Eksportuj jako .cdb...</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Zachowaj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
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
        <translation>Przywróć moje listy</translation>
    </message>
    <message>
        <source>&amp;Favourite lists, with their names</source>
        <translation>&amp;Listy ulubionych wraz z nazwami</translation>
    </message>
    <message>
        <source>&amp;Locks</source>
        <translation>&amp;Blokady</translation>
    </message>
    <message>
        <source>Channel &amp;names (the broadcaster may have renamed a channel on purpose)</source>
        <translation>&amp;Nazwy kanałów (nadawca mógł celowo zmienić nazwę kanału)</translation>
    </message>
    <message>
        <source>&amp;Satellites&apos; order and antenna settings (after a reset to factory settings)</source>
        <translation>Kolejność &amp;satelitów i ustawienia anteny (po przywróceniu ustawień fabrycznych)</translation>
    </message>
    <message>
        <source>At the end of their list</source>
        <translation>Na końcu swojej listy</translation>
    </message>
    <message>
        <source>At the top of their list</source>
        <translation>Na początku swojej listy</translation>
    </message>
    <message>
        <source>Delete them</source>
        <translation>Usuń je</translation>
    </message>
    <message>
        <source>%1  now  %2</source>
        <translation>%1  teraz  %2</translation>
    </message>
    <message>
        <source>%1 channels matched, %2 new, %3 gone, %4 renamed.</source>
        <translation>Dopasowane kanały: %1, nowe: %2, brakujące: %3, ze zmienioną nazwą: %4.</translation>
    </message>
    <message>
        <source>Matched (%1)</source>
        <translation>Dopasowane (%1)</translation>
    </message>
    <message>
        <source>New (%1)</source>
        <translation>Nowe (%1)</translation>
    </message>
    <message>
        <source>Gone (%1)</source>
        <translation>Brakujące (%1)</translation>
    </message>
    <message>
        <source>Renamed (%1)</source>
        <translation>Ze zmienioną nazwą (%1)</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Zastosuj</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Źródło:</translation>
    </message>
    <message>
        <source>New &amp;channels:</source>
        <translation>Nowe &amp;kanały:</translation>
    </message>
</context>
<context>
    <name>quillon::ShortcutsWindow</name>
    <message>
        <source>Satellite list</source>
        <translation>Lista satelitów</translation>
    </message>
    <message>
        <source>Transponder list</source>
        <translation>Lista transponderów</translation>
    </message>
    <message>
        <source>Channel list</source>
        <translation>Lista kanałów</translation>
    </message>
    <message>
        <source>Favourite list</source>
        <translation>Lista ulubionych</translation>
    </message>
    <message>
        <source>Main window</source>
        <translation>Okno główne</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Skróty klawiszowe</translation>
    </message>
    <message>
        <source>Search keys and commands</source>
        <translation>Szukaj klawiszy i poleceń</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Klawisz</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Polecenie</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Gdzie</translation>
    </message>
</context>
<context>
    <name>quillon::SortDialog</name>
    <message>
        <source>Sort Channels</source>
        <translation>Sortowanie kanałów</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Satellite, then frequency, then name</source>
        <translation>Satelita, potem częstotliwość, potem nazwa</translation>
    </message>
    <message>
        <source>Service ID</source>
        <translation>Service ID</translation>
    </message>
    <message>
        <source>The whole list</source>
        <translation>Cała lista</translation>
    </message>
    <message>
        <source>Only the selected channels, within their places</source>
        <translation>Tylko zaznaczone kanały, w ich miejscach</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Malejąco</translation>
    </message>
    <message>
        <source>Sort by:</source>
        <translation>Sortuj według:</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sortuj</translation>
    </message>
</context>
<context>
    <name>quillon::TakeWindow</name>
    <message>
        <source>Take From %1</source>
        <translation>Przejmowanie z %1</translation>
    </message>
    <message>
        <source>The satellites of %1 with their transponders and channels. Tick what to take into the open database; what it has already is greyed.</source>
        <translation>Satelity z %1 wraz z transponderami i kanałami. Zaznacz, co przejąć do otwartej bazy danych; to, co już w niej jest, jest wyszarzone.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Tuning or service</source>
        <translation>Parametry strojenia lub usługa</translation>
    </message>
    <message>
        <source>Open database</source>
        <translation>Otwarta baza danych</translation>
    </message>
    <message>
        <source>Take</source>
        <translation>Przejmij</translation>
    </message>
    <message>
        <source>in the open database</source>
        <translation>w otwartej bazie danych</translation>
    </message>
    <message>
        <source>new</source>
        <translation>nowy</translation>
    </message>
    <message>
        <source>TV, service %1</source>
        <translation>TV, service ID %1</translation>
    </message>
    <message>
        <source>Radio, service %1</source>
        <translation>Radio, service ID %1</translation>
    </message>
    <message>
        <source>Taking adds %1 satellites, %2 transponders, %3 TV and %4 radio channels.</source>
        <translation>Przejęcie doda satelity: %1, transpondery: %2, kanały TV: %3 i kanały radiowe: %4.</translation>
    </message>
    <message>
        <source>This does not fit into the open database:
%1</source>
        <translation>To nie zmieści się w otwartej bazie danych:
%1</translation>
    </message>
    <message>
        <source>The open database has all of these already.</source>
        <translation>Otwarta baza danych zawiera już wszystkie te elementy.</translation>
    </message>
    <message>
        <source>Taken: %1 satellites, %2 transponders, %3 TV and %4 radio channels.</source>
        <translation>Przejęto satelity: %1, transpondery: %2, kanały TV: %3 i kanały radiowe: %4.</translation>
    </message>
</context>
<context>
    <name>quillon::TransponderChoiceDialog</name>
    <message>
        <source>Move to Transponder</source>
        <translation>Przenieś na transponder</translation>
    </message>
    <message>
        <source>Move the selected channel to this transponder:</source>
        <translation>Przenieś zaznaczony kanał na ten transponder:</translation>
    </message>
    <message>
        <source>Move the %1 selected channels to this transponder:</source>
        <translation>Przenieś zaznaczone kanały (%1) na ten transponder:</translation>
    </message>
    <message>
        <source>Satellite:</source>
        <translation>Satelita:</translation>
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
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualizuj</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>Bez zmian</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Keep: a channel uses it</source>
        <translation>Zachowaj: używa go kanał</translation>
    </message>
    <message>
        <source>Keep: %1 channels use it</source>
        <translation>Zachowaj: używające go kanały: %1</translation>
    </message>
    <message>
        <source>Skip: duplicate</source>
        <translation>Pomiń: duplikat</translation>
    </message>
    <message>
        <source>Skip: no room</source>
        <translation>Pomiń: brak miejsca</translation>
    </message>
    <message>
        <source>Import Transponders</source>
        <translation>Importuj transpondery</translation>
    </message>
    <message>
        <source>1 transponder</source>
        <translation>1 transponder</translation>
    </message>
    <message>
        <source>%1 transponders</source>
        <translation>Transpondery: %1</translation>
    </message>
    <message>
        <source>&amp;Remove missing: the satellite&apos;s transponders the list lacks (those channels use stay)</source>
        <translation>&amp;Usuń brakujące: transpondery satelity, których nie ma na liście (te używane przez kanały zostają)</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Zmiana</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transponder</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Obecnie</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Wiersz</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Zastosuj</translation>
    </message>
    <message>
        <source>Satellite:</source>
        <translation>Satelita:</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Plik:</translation>
    </message>
    <message>
        <source>Satellite of the &amp;list:</source>
        <translation>Satelita z &amp;listy:</translation>
    </message>
    <message>
        <source> (circular %1)</source>
        <translation> (kołowa %1)</translation>
    </message>
    <message>
        <source>left</source>
        <translation>lewa</translation>
    </message>
    <message>
        <source>right</source>
        <translation>prawa</translation>
    </message>
    <message>
        <source>Skip: DVB-S2 or out of range</source>
        <translation>Pomiń: DVB-S2 lub poza zakresem</translation>
    </message>
    <message>
        <source>Skip: unknown FEC</source>
        <translation>Pomiń: nieznany FEC</translation>
    </message>
    <message>
        <source>Skip: unreadable</source>
        <translation>Pomiń: nieczytelny</translation>
    </message>
</context>
</TS>
