<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AppMessages</name>
    <message>
        <source>Untitled</source>
        <translation>Senza titolo</translation>
    </message>
    <message>
        <source>STB Files (*.cdb)</source>
        <translation>File STB (*.cdb)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Esporta PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>File PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The channel lists could not be printed: the printer did not start.</source>
        <translation>Impossibile stampare le liste canali: la stampante non si è avviata.</translation>
    </message>
    <message>
        <source>Failed to write the PDF file %1: %2</source>
        <translation>Impossibile scrivere il file PDF %1: %2</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Import Channel Order</source>
        <translation>Importa ordine canali</translation>
    </message>
    <message>
        <source>Channel Orders (*.csv *.cdb)</source>
        <translation>Ordini canali (*.csv *.cdb)</translation>
    </message>
    <message>
        <source>Failed to export the database.</source>
        <translation>Impossibile esportare il database.</translation>
    </message>
    <message>
        <source>Cannot take a channel order from &apos;%1&apos;: %2.</source>
        <translation>Impossibile prendere l&apos;ordine dei canali da &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Compare With</source>
        <translation>Confronta con</translation>
    </message>
    <message>
        <source>Cannot compare with &apos;%1&apos;: %2.</source>
        <translation>Impossibile confrontare con &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Compare the received database with the one that was open before the download?</source>
        <translation>Confrontare il database ricevuto con quello aperto prima del download?</translation>
    </message>
    <message>
        <source>the database before the download</source>
        <translation>il database prima del download</translation>
    </message>
    <message>
        <source>Import Transponders</source>
        <translation>Importa transponder</translation>
    </message>
    <message>
        <source>Transponder Lists (*.xml *.ini)</source>
        <translation>Liste transponder (*.xml *.ini)</translation>
    </message>
    <message>
        <source>Cannot read a transponder list from &apos;%1&apos;: %2.</source>
        <translation>Impossibile leggere una lista transponder da &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Salvare le modifiche a %1?</translation>
    </message>
    <message>
        <source>Discard the changes and reload %1?</source>
        <translation>Annullare le modifiche e ricaricare %1?</translation>
    </message>
    <message>
        <source>Failed to open document.</source>
        <translation>Impossibile aprire il documento.</translation>
    </message>
    <message>
        <source>Failed to save document.</source>
        <translation>Impossibile salvare il documento.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a channel database.</source>
        <translation>&quot;%1&quot; non è un database di canali.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is shorter than a channel database: the last %2 bytes are missing and read as erased.</source>
        <translation>&quot;%1&quot; è più corto di un database di canali: mancano gli ultimi %2 byte, che vengono letti come cancellati.</translation>
    </message>
    <message>
        <source>The %1 channel list&apos;s count is damaged; Channel &gt; Check Database can recover %2 channels.</source>
        <translation>Il conteggio della lista canali %1 è danneggiato; Canale &gt; Controlla database può recuperare %2 canali.</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>MAIUSC</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation>SCORR</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>File recente</translation>
    </message>
    <message>
        <source>About Tunerdesk</source>
        <translation>Informazioni su Tunerdesk</translation>
    </message>
    <message>
        <source>Quillon Tools Version 2.1</source>
        <translation>Quillon Tools versione 2.1</translation>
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
        <translation>radio</translation>
    </message>
    <message>
        <source>JSON, every list (*.json)</source>
        <translation>JSON, tutte le liste (*.json)</translation>
    </message>
    <message>
        <source>CSV, TV channels (*.csv)</source>
        <translation>CSV, canali TV (*.csv)</translation>
    </message>
    <message>
        <source>CSV, radio channels (*.csv)</source>
        <translation>CSV, canali radio (*.csv)</translation>
    </message>
    <message>
        <source>CSV, favourite lists (*.csv)</source>
        <translation>CSV, liste preferiti (*.csv)</translation>
    </message>
    <message>
        <source>CSV, satellites (*.csv)</source>
        <translation>CSV, satelliti (*.csv)</translation>
    </message>
    <message>
        <source>CSV, transponders (*.csv)</source>
        <translation>CSV, transponder (*.csv)</translation>
    </message>
    <message>
        <source>satellites.xml, satellites and transponders (*.xml)</source>
        <translation>satellites.xml, satelliti e transponder (*.xml)</translation>
    </message>
    <message>
        <source>The file it replaces could not be kept as a backup: %1</source>
        <translation>Impossibile conservare come backup il file sostituito: %1</translation>
    </message>
    <message>
        <source>%1: not a regular file</source>
        <translation>%1: non è un file normale</translation>
    </message>
    <message>
        <source>&amp;Character Set</source>
        <translation>Set di &amp;caratteri</translation>
    </message>
    <message>
        <source>&amp;Automatic (from the language)</source>
        <translation>&amp;Automatico (dalla lingua)</translation>
    </message>
    <message>
        <source>Read and write satellite names in the character set of your language: %1</source>
        <translation>Legge e scrive i nomi dei satelliti nel set di caratteri della lingua in uso: %1</translation>
    </message>
    <message>
        <source>Read and write satellite names in this character set</source>
        <translation>Legge e scrive i nomi dei satelliti in questo set di caratteri</translation>
    </message>
    <message>
        <source>Take From Another Database</source>
        <translation>Prendi da un altro database</translation>
    </message>
    <message>
        <source>Cannot take channels from &apos;%1&apos;: %2.</source>
        <translation>Impossibile prendere canali da &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; was shorter than a channel database: its last %2 bytes were read as erased. Uploading it replaces the receiver&apos;s %3 with erased data. Upload it anyway?</source>
        <translation>&quot;%1&quot; era più corto di un database dei canali: gli ultimi %2 byte sono stati letti come cancellati. Inviarlo sostituisce i dati del ricevitore (%3) con dati cancellati. Inviarlo comunque?</translation>
    </message>
    <message>
        <source>HD Tunerdesk Editor</source>
        <translation>Editor HD Tunerdesk</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Salvato %1</translation>
    </message>
    <message>
        <source>Reverted to %1</source>
        <translation>Ripristinato %1</translation>
    </message>
    <message>
        <source>Imported the channel order of %1</source>
        <translation>Importato l&apos;ordine dei canali di %1</translation>
    </message>
    <message>
        <source>Check Database...</source>
        <translation>Controlla database...</translation>
    </message>
</context>
<context>
    <name>ChannelReport</name>
    <message>
        <source>1 channel</source>
        <translation>1 canale</translation>
    </message>
    <message>
        <source>%1 channels</source>
        <translation>%1 canali</translation>
    </message>
    <message>
        <source>%1 (continued)</source>
        <translation>%1 (continua)</translation>
    </message>
    <message>
        <source>No channels</source>
        <translation>Nessun canale</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Pagina %1 di %2</translation>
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
        <translation>%1 %2 &quot;%3&quot;</translation>
    </message>
    <message>
        <source>%1 record %2 &quot;%3&quot;</source>
        <translation>%1 record %2 &quot;%3&quot;</translation>
    </message>
    <message>
        <source>Satellite %1 &quot;%2&quot;</source>
        <translation>Satellite %1 &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Transponder %1 (%2 %3, satellite id %4)</source>
        <translation>Transponder %1 (%2 %3, ID satellite %4)</translation>
    </message>
    <message>
        <source>transponder %1 (%2 %3, satellite id %4)</source>
        <translation>transponder %1 (%2 %3, ID satellite %4)</translation>
    </message>
    <message>
        <source>Favourite list %1 &quot;%2&quot;</source>
        <translation>Lista preferiti %1 &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1 record %2 (outside the table)</source>
        <translation>%1 record %2 (fuori dalla tabella)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nessuno</translation>
    </message>
    <message>
        <source>its satellite lists 200 transponders already</source>
        <translation>il suo satellite elenca già 200 transponder</translation>
    </message>
    <message>
        <source>its satellite id is above 127</source>
        <translation>il suo ID satellite è superiore a 127</translation>
    </message>
    <message>
        <source>no satellite has its id and the satellite table is full</source>
        <translation>nessun satellite ha il suo ID e la tabella dei satelliti è piena</translation>
    </message>
    <message>
        <source>the satellite added for its id lists 200 transponders already</source>
        <translation>il satellite aggiunto per il suo ID elenca già 200 transponder</translation>
    </message>
    <message>
        <source>Duplicate channels</source>
        <translation>Canali duplicati</translation>
    </message>
    <message>
        <source>Order-list entries outside the table</source>
        <translation>Voci di liste d&apos;ordine fuori dalla tabella</translation>
    </message>
    <message>
        <source>Order-list entries at free records</source>
        <translation>Voci di liste d&apos;ordine su record liberi</translation>
    </message>
    <message>
        <source>Order-list entries repeating a record</source>
        <translation>Voci di liste d&apos;ordine che ripetono un record</translation>
    </message>
    <message>
        <source>Channels no order list shows</source>
        <translation>Canali che nessuna lista d&apos;ordine mostra</translation>
    </message>
    <message>
        <source>Channels on a transponder outside the table</source>
        <translation>Canali su un transponder fuori dalla tabella</translation>
    </message>
    <message>
        <source>Channels on a free transponder</source>
        <translation>Canali su un transponder libero</translation>
    </message>
    <message>
        <source>Channels whose transponder names no satellite</source>
        <translation>Canali il cui transponder non indica alcun satellite</translation>
    </message>
    <message>
        <source>Transponders in use that no satellite lists</source>
        <translation>Transponder in uso che nessun satellite elenca</translation>
    </message>
    <message>
        <source>Transponders in use that no satellite lists or can take</source>
        <translation>Transponder in uso che nessun satellite elenca o può accogliere</translation>
    </message>
    <message>
        <source>Satellites listing more than 200 transponders</source>
        <translation>Satelliti che elencano più di 200 transponder</translation>
    </message>
    <message>
        <source>Satellites listing a transponder outside the table</source>
        <translation>Satelliti che elencano un transponder fuori dalla tabella</translation>
    </message>
    <message>
        <source>Satellites listing a free transponder</source>
        <translation>Satelliti che elencano un transponder libero</translation>
    </message>
    <message>
        <source>Transponders listed more than once</source>
        <translation>Transponder elencati più di una volta</translation>
    </message>
    <message>
        <source>Transponders no channel uses</source>
        <translation>Transponder che nessun canale usa</translation>
    </message>
    <message>
        <source>Duplicate satellite ids</source>
        <translation>ID satellite duplicati</translation>
    </message>
    <message>
        <source>Satellite ids above 127</source>
        <translation>ID satellite superiori a 127</translation>
    </message>
    <message>
        <source>Satellite id flags that disagree with the table</source>
        <translation>Flag degli ID satellite in disaccordo con la tabella</translation>
    </message>
    <message>
        <source>Stored satellite CRC</source>
        <translation>CRC dei satelliti memorizzato</translation>
    </message>
    <message>
        <source>Favourites no order list shows</source>
        <translation>Preferiti che nessuna lista d&apos;ordine mostra</translation>
    </message>
    <message>
        <source>Favourites repeated in a list</source>
        <translation>Preferiti ripetuti in una lista</translation>
    </message>
    <message>
        <source>Favourite bits that disagree with the lists</source>
        <translation>Bit dei preferiti in disaccordo con le liste</translation>
    </message>
    <message>
        <source>Counts the load set to 0</source>
        <translation>Conteggi impostati a 0 al caricamento</translation>
    </message>
    <message>
        <source>Favourite entries the load replaced</source>
        <translation>Voci dei preferiti sostituite al caricamento</translation>
    </message>
    <message>
        <source>%1 %2: record %3 is outside the %4 table (%5 records)</source>
        <translation>%1 %2: il record %3 è fuori dalla tabella %4 (%5 record)</translation>
    </message>
    <message>
        <source>%1 %2: record %3 is already channel %4</source>
        <translation>%1 %2: il record %3 è già il canale %4</translation>
    </message>
    <message>
        <source>%1 %2: record %3 is a free slot</source>
        <translation>%1 %2: il record %3 è una posizione libera</translation>
    </message>
    <message>
        <source>%1 is in use, but no order list shows it</source>
        <translation>%1 è in uso, ma nessuna lista d&apos;ordine lo mostra</translation>
    </message>
    <message>
        <source>%1: transponder %2 is outside the table</source>
        <translation>%1: il transponder %2 è fuori dalla tabella</translation>
    </message>
    <message>
        <source>%1: transponder %2 is a free slot</source>
        <translation>%1: il transponder %2 è una posizione libera</translation>
    </message>
    <message>
        <source>%1: %2 names no satellite</source>
        <translation>%1: %2 non indica alcun satellite</translation>
    </message>
    <message>
        <source>%1: the same channel as %2 (%3, service id %4)</source>
        <translation>%1: stesso canale di %2 (%3, service ID %4)</translation>
    </message>
    <message>
        <source>%1: id %2 is above 127</source>
        <translation>%1: l&apos;ID %2 è superiore a 127</translation>
    </message>
    <message>
        <source>%1: id %2 is also the id of %3</source>
        <translation>%1: l&apos;ID %2 è anche l&apos;ID di %3</translation>
    </message>
    <message>
        <source>%1: lists %2 transponders, more than 200</source>
        <translation>%1: elenca %2 transponder, più di 200</translation>
    </message>
    <message>
        <source>%1, transponder row %2: index %3 is outside the table</source>
        <translation>%1, riga transponder %2: l&apos;indice %3 è fuori dalla tabella</translation>
    </message>
    <message>
        <source>%1, transponder row %2: slot %3 is free</source>
        <translation>%1, riga transponder %2: la posizione %3 è libera</translation>
    </message>
    <message>
        <source>%1, transponder row %2: %3 is already row %4</source>
        <translation>%1, riga transponder %2: %3 è già la riga %4</translation>
    </message>
    <message>
        <source>%1, transponder row %2: %3 is listed by %4</source>
        <translation>%1, riga transponder %2: %3 è elencato da %4</translation>
    </message>
    <message>
        <source>%1 is in use by channels, but no satellite lists it, and %2</source>
        <translation>%1 è usato da canali, ma nessun satellite lo elenca e %2</translation>
    </message>
    <message>
        <source>%1 is in use, but no satellite lists it%2</source>
        <translation>%1 è in uso, ma nessun satellite lo elenca%2</translation>
    </message>
    <message>
        <source>; no channel uses it</source>
        <translation>; nessun canale lo usa</translation>
    </message>
    <message>
        <source>%1, transponder row %2: %3 carries no channel</source>
        <translation>%1, riga transponder %2: %3 non trasporta alcun canale</translation>
    </message>
    <message>
        <source>Satellite id %1 is marked as taken, but no satellite has it</source>
        <translation>L&apos;ID satellite %1 è segnato come occupato, ma nessun satellite lo ha</translation>
    </message>
    <message>
        <source>Satellite id %1 is marked as free, but %2 has it</source>
        <translation>L&apos;ID satellite %1 è segnato come libero, ma lo ha %2</translation>
    </message>
    <message>
        <source>%1, entry %2: %3 names no channel</source>
        <translation>%1, voce %2: %3 non indica alcun canale</translation>
    </message>
    <message>
        <source>%1, entry %2: %3 is already entry %4</source>
        <translation>%1, voce %2: %3 è già la voce %4</translation>
    </message>
    <message>
        <source>%1: its favourite bits name lists %2, but the lists that hold it are %3</source>
        <translation>%1: i suoi bit dei preferiti indicano le liste %2, ma le liste che lo contengono sono %3</translation>
    </message>
    <message>
        <source>The satellite table has no marker (0x%1 0x%2 instead of 0xA5 0xA5)</source>
        <translation>La tabella dei satelliti non ha il marcatore (0x%1 0x%2 invece di 0xA5 0xA5)</translation>
    </message>
    <message>
        <source>The stored satellite CRC 0x%1 does not match the table (0x%2)</source>
        <translation>Il CRC dei satelliti memorizzato 0x%1 non corrisponde alla tabella (0x%2)</translation>
    </message>
    <message>
        <source>The %1 order list&apos;s count %2 is outside 0 to %3; it was loaded as 0</source>
        <translation>Il conteggio %2 della lista d&apos;ordine %1 è fuori dall&apos;intervallo da 0 a %3; è stato caricato come 0</translation>
    </message>
    <message>
        <source>%1: its count %2 is outside 0 to 150; it was loaded as 0</source>
        <translation>%1: il conteggio %2 è fuori dall&apos;intervallo da 0 a 150; è stato caricato come 0</translation>
    </message>
    <message>
        <source>%1, entry %2: %3; it was loaded as TV record 0</source>
        <translation>%1, voce %2: %3; è stata caricata come record TV 0</translation>
    </message>
    <message>
        <source>%1: entry %2 removed (0x%3 was outside its table)</source>
        <translation>%1: voce %2 rimossa (0x%3 era fuori dalla sua tabella)</translation>
    </message>
    <message>
        <source>%1: entry %2 (0x%3, outside its table) accepted as loaded</source>
        <translation>%1: voce %2 (0x%3, fuori dalla sua tabella) accettata come caricata</translation>
    </message>
    <message>
        <source>The %1 order list&apos;s count %2 is written as %3, the channels it now lists</source>
        <translation>Il conteggio %2 della lista d&apos;ordine %1 viene scritto come %3, i canali che ora elenca</translation>
    </message>
    <message>
        <source>%1: count %2 is written as %3, the entries it now holds</source>
        <translation>%1: il conteggio %2 viene scritto come %3, le voci che ora contiene</translation>
    </message>
    <message>
        <source>The satellite CRC is written anew (0x%1)</source>
        <translation>Il CRC dei satelliti viene riscritto (0x%1)</translation>
    </message>
    <message>
        <source>%1: transponder count %2 cut to 200</source>
        <translation>%1: numero di transponder %2 ridotto a 200</translation>
    </message>
    <message>
        <source>outside the table</source>
        <translation>fuori dalla tabella</translation>
    </message>
    <message>
        <source>a free slot</source>
        <translation>una posizione libera</translation>
    </message>
    <message>
        <source>listed elsewhere</source>
        <translation>elencato altrove</translation>
    </message>
    <message>
        <source>%1: transponder row %2 (index %3, %4) removed</source>
        <translation>%1: riga transponder %2 (indice %3, %4) rimossa</translation>
    </message>
    <message>
        <source>%1: released; no channel uses it</source>
        <translation>%1: rilasciato; nessun canale lo usa</translation>
    </message>
    <message>
        <source>%1: listed again under %2, whose id it carries</source>
        <translation>%1: elencato di nuovo sotto %2, di cui porta l&apos;ID</translation>
    </message>
    <message>
        <source>%1 added for satellite id %2, which transponders in use carry</source>
        <translation>%1 aggiunto per l&apos;ID satellite %2, indicato dai transponder in uso</translation>
    </message>
    <message>
        <source>%1: listed under %2</source>
        <translation>%1: elencato sotto %2</translation>
    </message>
    <message>
        <source>%1 listed again %2</source>
        <translation>%1 elencato di nuovo %2</translation>
    </message>
    <message>
        <source>from past the list&apos;s count</source>
        <translation>da oltre il conteggio della lista</translation>
    </message>
    <message>
        <source>at the end of its list</source>
        <translation>alla fine della sua lista</translation>
    </message>
    <message>
        <source>already listed</source>
        <translation>già elencato</translation>
    </message>
    <message>
        <source>%1 %2: entry removed (record %3, %4)</source>
        <translation>%1 %2: voce rimossa (record %3, %4)</translation>
    </message>
    <message>
        <source>%1 removed, a duplicate of %2%3</source>
        <translation>%1 rimosso, duplicato di %2%3</translation>
    </message>
    <message>
        <source> (favourite lists %1 now hold it)</source>
        <translation> (ora è nelle liste preferiti %1)</translation>
    </message>
    <message>
        <source>no channel</source>
        <translation>nessun canale</translation>
    </message>
    <message>
        <source>already in the list</source>
        <translation>già nella lista</translation>
    </message>
    <message>
        <source>%1: entry %2 (%3, %4) removed</source>
        <translation>%1: voce %2 (%3, %4) rimossa</translation>
    </message>
    <message>
        <source>%1: favourite bits set to lists %2 (were %3)</source>
        <translation>%1: bit dei preferiti impostati alle liste %2 (erano %3)</translation>
    </message>
    <message>
        <source>Satellite id %1 marked as %2</source>
        <translation>ID satellite %1 segnato come %2</translation>
    </message>
    <message>
        <source>taken</source>
        <translation>occupato</translation>
    </message>
    <message>
        <source>free</source>
        <translation>libero</translation>
    </message>
    <message>
        <source>Channels of the same service (Channel &gt; Find Duplicates)</source>
        <translation>Canali dello stesso servizio (Canale &gt; Trova duplicati)</translation>
    </message>
    <message>
        <source>%1: the same service as %2 (%3, service id %4)</source>
        <translation>%1: stesso servizio di %2 (%3, service ID %4)</translation>
    </message>
</context>
<context>
    <name>CodePage</name>
    <message>
        <source>unknown code page &apos;%1&apos;</source>
        <translation>code page sconosciuta &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a code page in which ASCII is itself; use a single- or double-byte code page (such as CP1252, CP1251 or CP932) or UTF-8</source>
        <translation>&quot;%1&quot; non è una code page in cui ASCII resta invariato; usare una code page a singolo o doppio byte (come CP1252, CP1251 o CP932) o UTF-8</translation>
    </message>
    <message>
        <source>QUILLON_CODEPAGE: %1; satellite names use the code page of the language, %2</source>
        <translation>QUILLON_CODEPAGE: %1; i nomi dei satelliti usano la code page della lingua, %2</translation>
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
        <translation>%1 record %2</translation>
    </message>
    <message>
        <source>record %1</source>
        <translation>record %1</translation>
    </message>
    <message>
        <source>renamed from &apos;%1&apos;</source>
        <translation>rinominato da &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 added at %2</source>
        <translation>%1 aggiunto alla posizione %2</translation>
    </message>
    <message>
        <source>%1 added</source>
        <translation>%1 aggiunto</translation>
    </message>
    <message>
        <source>%1 removed from %2</source>
        <translation>%1 rimosso dalla posizione %2</translation>
    </message>
    <message>
        <source>%1 removed</source>
        <translation>%1 rimosso</translation>
    </message>
    <message>
        <source>%1 moved from %2 to %3</source>
        <translation>%1 spostato dalla posizione %2 alla %3</translation>
    </message>
    <message>
        <source>%1 changed: %2</source>
        <translation>%1 modificato: %2</translation>
    </message>
</context>
<context>
    <name>ContextMenus</name>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Delete Channels on This Satellite</source>
        <translation>Elimina i canali su questo satellite</translation>
    </message>
    <message>
        <source>Delete Channels on This Transponder</source>
        <translation>Elimina i canali su questo transponder</translation>
    </message>
    <message>
        <source>Cut             ( Ctrl + X )</source>
        <translation>Taglia (Ctrl+X)</translation>
    </message>
    <message>
        <source>Copy           (Ctrl + C )</source>
        <translation>Copia (Ctrl+C)</translation>
    </message>
    <message>
        <source>Paste          (Ctrl + V)</source>
        <translation>Incolla (Ctrl+V)</translation>
    </message>
    <message>
        <source>Go to X</source>
        <translation>Vai a X</translation>
    </message>
    <message>
        <source>Move to X</source>
        <translation>Sposta in X</translation>
    </message>
    <message>
        <source>Search Channel Name</source>
        <translation>Cerca nome canale</translation>
    </message>
    <message>
        <source>Add to Fav List</source>
        <translation>Aggiungi a lista preferiti</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>Sposta in cima</translation>
    </message>
    <message>
        <source>Move to Bottom</source>
        <translation>Sposta in fondo</translation>
    </message>
    <message>
        <source>Sort...</source>
        <translation>Ordina...</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Blocca</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Sblocca</translation>
    </message>
    <message>
        <source>Cut           ( Ctrl + X )</source>
        <translation>Taglia (Ctrl+X)</translation>
    </message>
    <message>
        <source>Copy         (Ctrl + C )</source>
        <translation>Copia (Ctrl+C)</translation>
    </message>
    <message>
        <source>Paste         (Ctrl + V)</source>
        <translation>Incolla (Ctrl+V)</translation>
    </message>
    <message>
        <source>View Other Fav List</source>
        <translation>Mostra un&apos;altra lista preferiti</translation>
    </message>
    <message>
        <source>Edit the current row</source>
        <translation>Modifica la riga corrente</translation>
    </message>
    <message>
        <source>Delete the selected rows</source>
        <translation>Elimina le righe selezionate</translation>
    </message>
    <message>
        <source>Copy the selected rows</source>
        <translation>Copia le righe selezionate</translation>
    </message>
    <message>
        <source>Cut the selected rows, to paste them elsewhere</source>
        <translation>Taglia le righe selezionate, per incollarle altrove</translation>
    </message>
    <message>
        <source>Paste the rows cut or copied</source>
        <translation>Incolla le righe tagliate o copiate</translation>
    </message>
    <message>
        <source>Cancel a cut</source>
        <translation>Annulla un taglio</translation>
    </message>
    <message>
        <source>Move the selected rows one row up</source>
        <translation>Sposta le righe selezionate di una riga in su</translation>
    </message>
    <message>
        <source>Move the selected rows one row down</source>
        <translation>Sposta le righe selezionate di una riga in giù</translation>
    </message>
    <message>
        <source>Move the selected rows to the top</source>
        <translation>Sposta le righe selezionate in cima</translation>
    </message>
    <message>
        <source>Move the selected rows to the bottom</source>
        <translation>Sposta le righe selezionate in fondo</translation>
    </message>
</context>
<context>
    <name>DialogTexts</name>
    <message>
        <source>Enter a positive integer.</source>
        <translation>Inserire un numero intero positivo.</translation>
    </message>
    <message>
        <source>Enter an integer between %1 and %2.</source>
        <translation>Inserire un numero intero tra %1 e %2.</translation>
    </message>
    <message>
        <source>Enter no more than %1 characters.</source>
        <translation>Inserire al massimo %1 caratteri.</translation>
    </message>
    <message>
        <source>Edit Channel</source>
        <translation>Modifica canale</translation>
    </message>
    <message>
        <source>Add New Satellite</source>
        <translation>Aggiungi nuovo satellite</translation>
    </message>
    <message>
        <source>Satellite Edit</source>
        <translation>Modifica satellite</translation>
    </message>
    <message>
        <source>TP Edit - %1</source>
        <translation>Modifica TP - %1</translation>
    </message>
    <message>
        <source>TP New - %1</source>
        <translation>Nuovo TP - %1</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Verticale</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Orizzontale</translation>
    </message>
    <message>
        <source>Find Channel Name</source>
        <translation>Trova nome canale</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Successivo</translation>
    </message>
    <message>
        <source>Prev</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Go to Line</source>
        <translation>Vai alla riga</translation>
    </message>
    <message>
        <source>Go to..</source>
        <translation>Vai a...</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Vai</translation>
    </message>
    <message>
        <source>Channel Move</source>
        <translation>Sposta canale</translation>
    </message>
    <message>
        <source>Move to..</source>
        <translation>Sposta in...</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Sposta</translation>
    </message>
    <message>
        <source>Channel Name :</source>
        <translation>Nome canale:</translation>
    </message>
    <message>
        <source>Video PID :</source>
        <translation>PID video:</translation>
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
        <translation>Codec video:</translation>
    </message>
    <message>
        <source>AUDIO CODEC:</source>
        <translation>Codec audio:</translation>
    </message>
    <message>
        <source>Service ID:</source>
        <translation>ID servizio:</translation>
    </message>
    <message>
        <source>Provider :</source>
        <translation>Provider:</translation>
    </message>
    <message>
        <source>Parent Lock</source>
        <translation>Blocco parentale</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Blocca</translation>
    </message>
    <message>
        <source>UnLock</source>
        <translation>Sblocca</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Satellite Name</source>
        <translation>Nome satellite</translation>
    </message>
    <message>
        <source>LNB Type</source>
        <translation>Tipo LNB</translation>
    </message>
    <message>
        <source>LNB Freq</source>
        <translation>Frequenza LNB</translation>
    </message>
    <message>
        <source>DiSEqC</source>
        <translation>DiSEqC</translation>
    </message>
    <message>
        <source>22Khz Tone</source>
        <translation>Tono 22 kHz</translation>
    </message>
    <message>
        <source>0/12 Switch</source>
        <translation>Commutatore 0/12 V</translation>
    </message>
    <message>
        <source>LNB Power</source>
        <translation>Alimentazione LNB</translation>
    </message>
    <message>
        <source>Search Mode</source>
        <translation>Modalità di ricerca</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenza</translation>
    </message>
    <message>
        <source>SymbolRate</source>
        <translation>Symbol rate</translation>
    </message>
    <message>
        <source>Polar</source>
        <translation>Polarizzazione</translation>
    </message>
    <message>
        <source>FEC</source>
        <translation>FEC</translation>
    </message>
    <message>
        <source>The character set %1 has no &quot;%2&quot;: the receiver would show &quot;?&quot; in its place. Change the name, or choose another character set under View &gt; Character Set.</source>
        <translation>Il set di caratteri %1 non contiene &quot;%2&quot;: il ricevitore mostrerebbe &quot;?&quot; al suo posto. Modificare il nome o scegliere un altro set di caratteri in Visualizza &gt; Set di caratteri.</translation>
    </message>
    <message>
        <source>Arabic (Windows-1256)</source>
        <translation>Arabo (Windows-1256)</translation>
    </message>
    <message>
        <source>Baltic (Windows-1257)</source>
        <translation>Baltico (Windows-1257)</translation>
    </message>
    <message>
        <source>Central European (Windows-1250)</source>
        <translation>Europa centrale (Windows-1250)</translation>
    </message>
    <message>
        <source>Chinese Simplified (GBK, 936)</source>
        <translation>Cinese semplificato (GBK, 936)</translation>
    </message>
    <message>
        <source>Chinese Traditional (Big5, 950)</source>
        <translation>Cinese tradizionale (Big5, 950)</translation>
    </message>
    <message>
        <source>Cyrillic (Windows-1251)</source>
        <translation>Cirillico (Windows-1251)</translation>
    </message>
    <message>
        <source>Greek (Windows-1253)</source>
        <translation>Greco (Windows-1253)</translation>
    </message>
    <message>
        <source>Hebrew (Windows-1255)</source>
        <translation>Ebraico (Windows-1255)</translation>
    </message>
    <message>
        <source>Japanese (Shift-JIS, 932)</source>
        <translation>Giapponese (Shift-JIS, 932)</translation>
    </message>
    <message>
        <source>Korean (949)</source>
        <translation>Coreano (949)</translation>
    </message>
    <message>
        <source>Thai (Windows-874)</source>
        <translation>Thailandese (Windows-874)</translation>
    </message>
    <message>
        <source>Turkish (Windows-1254)</source>
        <translation>Turco (Windows-1254)</translation>
    </message>
    <message>
        <source>Vietnamese (Windows-1258)</source>
        <translation>Vietnamita (Windows-1258)</translation>
    </message>
    <message>
        <source>Western European (Windows-1252)</source>
        <translation>Europa occidentale (Windows-1252)</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>SPENTO</translation>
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
        <translation>UNIVERSALE</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ACCESO</translation>
    </message>
</context>
<context>
    <name>Duplicates</name>
    <message>
        <source>The same service</source>
        <translation>Stesso servizio</translation>
    </message>
    <message>
        <source>The same name</source>
        <translation>Stesso nome</translation>
    </message>
    <message>
        <source>SD and HD versions</source>
        <translation>Versioni SD e HD</translation>
    </message>
</context>
<context>
    <name>HistoryMessages</name>
    <message>
        <source>The transfer succeeded, but the receiver&apos;s history could not be kept: %1</source>
        <translation>Il trasferimento è riuscito, ma non è stato possibile conservare la cronologia del ricevitore: %1</translation>
    </message>
    <message>
        <source>At its latest download the receiver held %1 TV and %2 radio channels; this upload sends %3 TV and %4 radio channels and replaces them. Upload anyway?</source>
        <translation>All&apos;ultimo download il ricevitore conteneva %1 canali TV e %2 canali radio; questo invio trasmette %3 canali TV e %4 canali radio, che li sostituiscono. Inviare comunque?</translation>
    </message>
    <message>
        <source>Restore your lists from the upload of %1?</source>
        <translation>Ripristinare le liste dall&apos;invio del %1?</translation>
    </message>
    <message>
        <source>Delete the download of %1 from the receiver&apos;s history?</source>
        <translation>Eliminare il download del %1 dalla cronologia del ricevitore?</translation>
    </message>
    <message>
        <source>Delete the upload of %1 from the receiver&apos;s history?</source>
        <translation>Eliminare l&apos;invio del %1 dalla cronologia del ricevitore?</translation>
    </message>
    <message>
        <source>the download of %1</source>
        <translation>il download del %1</translation>
    </message>
    <message>
        <source>the upload of %1</source>
        <translation>l&apos;invio del %1</translation>
    </message>
    <message>
        <source>Cannot read the snapshot &apos;%1&apos;: %2</source>
        <translation>Impossibile leggere l&apos;istantanea &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>The receiver&apos;s history could not be changed: %1</source>
        <translation>Impossibile modificare la cronologia del ricevitore: %1</translation>
    </message>
    <message>
        <source>Failed to write &apos;%1&apos;: %2</source>
        <translation>Impossibile scrivere &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>Matched %1 channel; every channel matched.</source>
        <translation>%1 canale abbinato; abbinati tutti i canali.</translation>
    </message>
    <message>
        <source>Matched %1 channels; every channel matched.</source>
        <translation>%1 canali abbinati; abbinati tutti i canali.</translation>
    </message>
    <message>
        <source>%1, ... (%2 more)</source>
        <translation>%1, ... (altri %2)</translation>
    </message>
    <message>
        <source>Matched %1 channel; %2 not matched: %3.</source>
        <translation>%1 canale abbinato; %2 non abbinati: %3.</translation>
    </message>
    <message>
        <source>Matched %1 channels; %2 not matched: %3.</source>
        <translation>%1 canali abbinati; %2 non abbinati: %3.</translation>
    </message>
    <message>
        <source>%1 channel of the order file is not in this database.</source>
        <translation>%1 canale del file d&apos;ordine non è in questo database.</translation>
    </message>
    <message>
        <source>%1 channels of the order file are not in this database.</source>
        <translation>%1 canali del file d&apos;ordine non sono in questo database.</translation>
    </message>
    <message>
        <source>The favourite lists were taken over for the matched channels.</source>
        <translation>Le liste preferiti sono state riprese per i canali abbinati.</translation>
    </message>
    <message>
        <source>%1 favourite entries did not fit: a favourite list holds at most 150 channels.</source>
        <translation>%1 voci dei preferiti non sono entrate: una lista preferiti contiene al massimo 150 canali.</translation>
    </message>
    <message>
        <source>; duplicate rows collapsed %1</source>
        <translation>; righe duplicate unite %1</translation>
    </message>
    <message>
        <source>; circular rows (right as V, left as H) %1</source>
        <translation>; righe circolari (destra come V, sinistra come H) %1</translation>
    </message>
    <message>
        <source>Imported transponders: %1</source>
        <translation>Transponder importati: %1</translation>
    </message>
    <message>
        <source>the transponder table is full: %1 of %2</source>
        <translation>la tabella dei transponder è piena: %1 di %2</translation>
    </message>
    <message>
        <source>%1; %2 transponder no channel uses can be released with Transponder &gt; Remove Unused... or quillon-tool fix IN OUT --release-unused</source>
        <translation>%1; %2 transponder che nessun canale usa può essere liberato con Transponder &gt; Rimuovi inutilizzati... o quillon-tool fix IN OUT --release-unused</translation>
    </message>
    <message>
        <source>%1; %2 transponders no channel uses can be released with Transponder &gt; Remove Unused... or quillon-tool fix IN OUT --release-unused</source>
        <translation>%1; %2 transponder che nessun canale usa possono essere liberati con Transponder &gt; Rimuovi inutilizzati... o quillon-tool fix IN OUT --release-unused</translation>
    </message>
    <message>
        <source>added %1, updated %2, unchanged %3, skipped as DVB-S2 or out of range %4, skipped for unknown FEC %5, removed %6, kept because channels use them %7, did not fit %8</source>
        <translation>aggiunti %1, aggiornati %2, invariati %3, saltati perché DVB-S2 o fuori intervallo %4, saltati per FEC sconosciuto %5, rimossi %6, mantenuti perché usati da canali %7, non entrati %8</translation>
    </message>
    <message>
        <source>; unreadable rows skipped %1</source>
        <translation>; righe illeggibili saltate %1</translation>
    </message>
    <message>
        <source>line %1: the satellite &quot;%2&quot; has no transponder the receiver can use (DVB-S, 1 to 65000 MHz, 1 to 45000 kS/s, a known FEC)</source>
        <translation>riga %1: il satellite &quot;%2&quot; non ha alcun transponder utilizzabile dal ricevitore (DVB-S, da 1 a 65000 MHz, da 1 a 45000 kS/s, un FEC noto)</translation>
    </message>
    <message>
        <source>%1 channel of the order file is not in this database: %2.</source>
        <translation>%1 canale del file d&apos;ordine non è in questo database: %2.</translation>
    </message>
    <message>
        <source>%1 channels of the order file are not in this database: %2.</source>
        <translation>%1 canali del file d&apos;ordine non sono in questo database: %2.</translation>
    </message>
    <message>
        <source>Restored your lists: %1 matched, %2 new, %3 gone.</source>
        <translation>Liste ripristinate: %1 abbinati, %2 nuovi, %3 scomparsi.</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Lingua</translation>
    </message>
    <message>
        <source>Quillon shows the new language when it starts again.</source>
        <translation>Quillon mostrerà la nuova lingua al prossimo avvio.</translation>
    </message>
</context>
<context>
    <name>ListPrinting</name>
    <message>
        <source>the pages could not be drawn</source>
        <translation>impossibile disegnare le pagine</translation>
    </message>
</context>
<context>
    <name>Lists</name>
    <message>
        <source>Satellite</source>
        <translation>Satellite</translation>
    </message>
    <message>
        <source>TP Count</source>
        <translation>N. TP</translation>
    </message>
    <message>
        <source>Freq</source>
        <translation>Freq.</translation>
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
        <translation>N.</translation>
    </message>
    <message>
        <source>Fav Channel Name</source>
        <translation>Nome canale preferito</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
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
        <translation>Nome satellite</translation>
    </message>
    <message>
        <source>TP</source>
        <translation>TP</translation>
    </message>
    <message>
        <source>TV Channel List</source>
        <translation>Lista canali TV</translation>
    </message>
    <message>
        <source>Radio Channel List</source>
        <translation>Lista canali radio</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Blocco</translation>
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
        <translation>&amp;Nuovo	Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>&amp;Apri...	Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>&amp;Salva	Ctrl+S</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Salva &amp;con nome...</translation>
    </message>
    <message>
        <source>&amp;Revert to Backup...</source>
        <translation>&amp;Ripristina backup...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Esporta...</translation>
    </message>
    <message>
        <source>&amp;Import Channel Order...</source>
        <translation>Importa &amp;ordine canali...</translation>
    </message>
    <message>
        <source>&amp;Compare With...</source>
        <translation>Con&amp;fronta con...</translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>Stam&amp;pa...	Ctrl+P</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>Antepri&amp;ma di stampa</translation>
    </message>
    <message>
        <source>Export P&amp;DF...</source>
        <translation>Esporta P&amp;DF...</translation>
    </message>
    <message>
        <source>Serial &amp;Transfer...	Ctrl+T</source>
        <translation>&amp;Trasferimento seriale...	Ctrl+T</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Esc&amp;i</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Annulla	Ctrl+Z</translation>
    </message>
    <message>
        <source>&amp;Redo	Ctrl+Y</source>
        <translation>&amp;Ripeti	Ctrl+Y</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Edit	F2</source>
        <translation>Modifica	F2</translation>
    </message>
    <message>
        <source>Delete	Del</source>
        <translation>Elimina	Del</translation>
    </message>
    <message>
        <source>Import Transponders...</source>
        <translation>Importa transponder...</translation>
    </message>
    <message>
        <source>Go to X	Ctrl+G</source>
        <translation>Vai a X	Ctrl+G</translation>
    </message>
    <message>
        <source>Move to X</source>
        <translation>Sposta in X</translation>
    </message>
    <message>
        <source>Search Channel Name	Ctrl+F</source>
        <translation>Cerca nome canale	Ctrl+F</translation>
    </message>
    <message>
        <source>Sort...</source>
        <translation>Ordina...</translation>
    </message>
    <message>
        <source>Move to Top	Alt+Home</source>
        <translation>Sposta in cima	Alt+Home</translation>
    </message>
    <message>
        <source>Move to Bottom	Alt+End</source>
        <translation>Sposta in fondo	Alt+End</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Blocca</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Sblocca</translation>
    </message>
    <message>
        <source>Check Database...</source>
        <translation>Controlla database...</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Barra degli strumenti</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Barra di &amp;stato</translation>
    </message>
    <message>
        <source>&amp;About Tunerdesk</source>
        <translation>&amp;Informazioni su Tunerdesk</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Satellite</source>
        <translation>&amp;Satellite</translation>
    </message>
    <message>
        <source>&amp;Transponder</source>
        <translation>&amp;Transponder</translation>
    </message>
    <message>
        <source>&amp;Channel</source>
        <translation>&amp;Canale</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>Crea un nuovo documento
Nuovo</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>Apre un documento esistente
Apri</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>Salva il documento attivo
Salva</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>Salva il documento attivo con un nuovo nome
Salva con nome</translation>
    </message>
    <message>
        <source>Export the database as CSV (one list) or JSON (every list)
Export</source>
        <translation>Esporta il database come CSV (una lista) o JSON (tutte le liste)
Esporta</translation>
    </message>
    <message>
        <source>Load the backup kept by the first save over this file, as a change you can undo
Revert to Backup</source>
        <translation>Carica il backup conservato dal primo salvataggio su questo file, come modifica annullabile
Ripristina backup</translation>
    </message>
    <message>
        <source>Put the channels in the order of a channel list exported as CSV or of another database
Import Channel Order</source>
        <translation>Mette i canali nell&apos;ordine di una lista canali esportata come CSV o di un altro database
Importa ordine canali</translation>
    </message>
    <message>
        <source>Print the channel lists
Print</source>
        <translation>Stampa le liste canali
Stampa</translation>
    </message>
    <message>
        <source>Show the pages the channel lists print on
Print Preview</source>
        <translation>Mostra le pagine su cui vengono stampate le liste canali
Anteprima di stampa</translation>
    </message>
    <message>
        <source>Save the printed channel lists as a PDF file
Export PDF</source>
        <translation>Salva le liste canali stampate come file PDF
Esporta PDF</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Apri questo documento</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Chiude l&apos;applicazione; chiede di salvare i documenti
Esci</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>Mostra le informazioni sul programma, il numero di versione e il copyright
Informazioni</translation>
    </message>
    <message>
        <source>Undo the last change
Undo</source>
        <translation>Annulla l&apos;ultima modifica
Annulla</translation>
    </message>
    <message>
        <source>Redo the change undone last
Redo</source>
        <translation>Ripete l&apos;ultima modifica annullata
Ripeti</translation>
    </message>
    <message>
        <source>Show or hide the toolbar
Toggle ToolBar</source>
        <translation>Mostra o nasconde la barra degli strumenti
Barra degli strumenti</translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle StatusBar</source>
        <translation>Mostra o nasconde la barra di stato
Barra di stato</translation>
    </message>
    <message>
        <source>Create a new Satellite
New Satellite</source>
        <translation>Crea un nuovo satellite
Nuovo satellite</translation>
    </message>
    <message>
        <source>Edit Seleted Satellite
Edit Satellite</source>
        <translation>Modifica il satellite selezionato
Modifica satellite</translation>
    </message>
    <message>
        <source>Delete Selected Satellite(s)
Del Satellite</source>
        <translation>Elimina i satelliti selezionati
Elimina satellite</translation>
    </message>
    <message>
        <source>Update the selected satellite&apos;s transponders from a satellites.xml or .ini transponder list
Import Transponders</source>
        <translation>Aggiorna i transponder del satellite selezionato da una lista transponder satellites.xml o .ini
Importa transponder</translation>
    </message>
    <message>
        <source>Create a new Transponder
New Transponder</source>
        <translation>Crea un nuovo transponder
Nuovo transponder</translation>
    </message>
    <message>
        <source>Edit Selected Transponder
Edit Transponder</source>
        <translation>Modifica il transponder selezionato
Modifica transponder</translation>
    </message>
    <message>
        <source>Delete Selected Transponder(s)
Del Transponder</source>
        <translation>Elimina i transponder selezionati
Elimina transponder</translation>
    </message>
    <message>
        <source>Create a new Channel
New Channel</source>
        <translation>Crea un nuovo canale
Nuovo canale</translation>
    </message>
    <message>
        <source>Edit Selected Channel
Edit Channel</source>
        <translation>Modifica il canale selezionato
Modifica canale</translation>
    </message>
    <message>
        <source>Del Selected Channel(s)
Del Channel</source>
        <translation>Elimina i canali selezionati
Elimina canale</translation>
    </message>
    <message>
        <source>Go to Channel By Number
Go to Channel</source>
        <translation>Va a un canale in base al numero
Vai al canale</translation>
    </message>
    <message>
        <source>Channel Move to..
 Channel Move</source>
        <translation>Sposta il canale in...
Sposta canale</translation>
    </message>
    <message>
        <source>Find Channel By Name
Find Channel By Name
Find Channel By Name
Find Channel By Name</source>
        <translation>Trova un canale in base al nome
Trova canale per nome
Trova canale per nome
Trova canale per nome</translation>
    </message>
    <message>
        <source>Sort the channel list, or the selected channels, by name, satellite or service id
Sort Channels</source>
        <translation>Ordina la lista canali, o i canali selezionati, per nome, satellite o service ID
Ordina canali</translation>
    </message>
    <message>
        <source>Move the selected channels to the top of the list
Move to Top</source>
        <translation>Sposta i canali selezionati in cima alla lista
Sposta in cima</translation>
    </message>
    <message>
        <source>Move the selected channels to the bottom of the list
Move to Bottom</source>
        <translation>Sposta i canali selezionati in fondo alla lista
Sposta in fondo</translation>
    </message>
    <message>
        <source>Set the parental lock of the selected channels
Lock</source>
        <translation>Attiva il blocco parentale dei canali selezionati
Blocca</translation>
    </message>
    <message>
        <source>Clear the parental lock of the selected channels
Unlock</source>
        <translation>Disattiva il blocco parentale dei canali selezionati
Sblocca</translation>
    </message>
    <message>
        <source>Data Exchageing Tool
 Serial Transfer Tool</source>
        <translation>Strumento di scambio dati
Trasferimento seriale</translation>
    </message>
    <message>
        <source>Check the database and fix what can be fixed safely
Check Database</source>
        <translation>Controlla il database e corregge ciò che si può correggere in sicurezza
Controlla database</translation>
    </message>
    <message>
        <source>Show what differs between another database and the open one
Compare With</source>
        <translation>Mostra le differenze tra un altro database e quello aperto
Confronta con</translation>
    </message>
    <message>
        <source>Move Up	Alt+Up</source>
        <translation>Sposta su	Alt+Up</translation>
    </message>
    <message>
        <source>Move Down	Alt+Down</source>
        <translation>Sposta giù	Alt+Down</translation>
    </message>
    <message>
        <source>Filter Channels	Ctrl+I</source>
        <translation>Filtra canali	Ctrl+I</translation>
    </message>
    <message>
        <source>Delete the channels not shown...</source>
        <translation>Elimina i canali non mostrati...</translation>
    </message>
    <message>
        <source>Move the selected channels one row up
Move Up</source>
        <translation>Sposta i canali selezionati di una riga in su
Sposta su</translation>
    </message>
    <message>
        <source>Move the selected channels one row down
Move Down</source>
        <translation>Sposta i canali selezionati di una riga in giù
Sposta giù</translation>
    </message>
    <message>
        <source>Filter the channel list by name, satellite, transponder, lock or favourite list
Filter Channels</source>
        <translation>Filtra la lista canali per nome, satellite, transponder, blocco o lista preferiti
Filtra canali</translation>
    </message>
    <message>
        <source>Delete every channel of the list that the filter hides
Delete Channels Not Shown</source>
        <translation>Elimina tutti i canali della lista nascosti dal filtro
Elimina canali non mostrati</translation>
    </message>
    <message>
        <source>&amp;Take From Another Database...</source>
        <translation>Prendi da un altro data&amp;base...</translation>
    </message>
    <message>
        <source>Remove Unused...</source>
        <translation>Rimuovi inutilizzati...</translation>
    </message>
    <message>
        <source>Merge Near Duplicates...</source>
        <translation>Unisci quasi duplicati...</translation>
    </message>
    <message>
        <source>Find Duplicates...</source>
        <translation>Trova duplicati...</translation>
    </message>
    <message>
        <source>Release the transponders no channel uses, of the selected satellite or of all
Remove Unused Transponders</source>
        <translation>Libera i transponder che nessun canale usa, del satellite selezionato o di tutti
Rimuovi transponder inutilizzati</translation>
    </message>
    <message>
        <source>Move the channels of transponders with a twin within 2 MHz onto the twin and release them
Merge Near Duplicates</source>
        <translation>Sposta i canali dei transponder che hanno un gemello entro 2 MHz sul gemello e li libera
Unisci quasi duplicati</translation>
    </message>
    <message>
        <source>Find channels listed more than once and remove all but one of each
Find Duplicates</source>
        <translation>Trova i canali elencati più di una volta e li rimuove tutti tranne uno per ciascuno
Trova duplicati</translation>
    </message>
    <message>
        <source>Take satellites, transponders and channels from another database into the open one
Take From</source>
        <translation>Prende satelliti, transponder e canali da un altro database e li inserisce in quello aperto
Prendi da</translation>
    </message>
    <message>
        <source>Receiver &amp;History...</source>
        <translation>Crono&amp;logia del ricevitore...</translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>&amp;Taglia	Ctrl+X</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>&amp;Copia	Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>&amp;Incolla	Ctrl+V</translation>
    </message>
    <message>
        <source>Move to Transponder...</source>
        <translation>Sposta su transponder...</translation>
    </message>
    <message>
        <source>User Guide	F1</source>
        <translation>Guida utente	F1</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Scorciatoie da tastiera</translation>
    </message>
    <message>
        <source>Cut the selected rows of the list, to paste them elsewhere
Cut</source>
        <translation>Taglia le righe selezionate della lista, per incollarle altrove
Taglia</translation>
    </message>
    <message>
        <source>Copy the selected rows of the list
Copy</source>
        <translation>Copia le righe selezionate della lista
Copia</translation>
    </message>
    <message>
        <source>Paste the rows cut or copied into the list
Paste</source>
        <translation>Incolla nella lista le righe tagliate o copiate
Incolla</translation>
    </message>
    <message>
        <source>Show the guide to the main tasks
User Guide</source>
        <translation>Mostra la guida alle operazioni principali
Guida utente</translation>
    </message>
    <message>
        <source>List every key of the menus and lists
Keyboard Shortcuts</source>
        <translation>Elenca tutti i tasti dei menu e delle liste
Scorciatoie da tastiera</translation>
    </message>
    <message>
        <source>Put the selected channels on another transponder of a satellite
Move to Transponder</source>
        <translation>Sposta i canali selezionati su un altro transponder di un satellite
Sposta su transponder</translation>
    </message>
    <message>
        <source>Show the databases that went to or came from the receiver
Receiver History</source>
        <translation>Mostra i database inviati al ricevitore o ricevuti da esso
Cronologia del ricevitore</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>NO SUPPORT FOR OLD DataBase</source>
        <translation>Database vecchio non supportato</translation>
    </message>
    <message>
        <source>This Satellite don&apos;t delete. %1 have %2 channel(s)</source>
        <translation>Impossibile eliminare il satellite. Canali su %1: %2</translation>
    </message>
    <message>
        <source>%1 channel(s) added to FAV %2; %3 did not fit: a favourite list holds at most 150 channels.</source>
        <translation>Canali aggiunti a FAV %2: %1; non entrati: %3 (una lista preferiti contiene al massimo 150 canali).</translation>
    </message>
    <message>
        <source>%1 channel(s) already in FAV %2 were skipped.</source>
        <translation>Canali già presenti in FAV %2 e saltati: %1.</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... e altri %1</translation>
    </message>
    <message>
        <source>There are only %1 channels in this list.</source>
        <translation>In questa lista ci sono solo %1 canali.</translation>
    </message>
    <message>
        <source>This Transponder don&apos;t delete. It has %1 channel(s)</source>
        <translation>Impossibile eliminare il transponder. Canali su di esso: %1</translation>
    </message>
    <message>
        <source>Delete the %1 channel on %2?</source>
        <translation>Eliminare %1 canale su %2?</translation>
    </message>
    <message>
        <source>Delete the %1 channels on %2?</source>
        <translation>Eliminare i %1 canali su %2?</translation>
    </message>
    <message>
        <source>There are no channels on %1.</source>
        <translation>Non ci sono canali su %1.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERRORE</translation>
    </message>
    <message>
        <source>WARNNING</source>
        <translation>ATTENZIONE</translation>
    </message>
    <message>
        <source>Satellite Momery full.</source>
        <translation>Memoria satelliti piena.</translation>
    </message>
    <message>
        <source>Satellite Name Invalid!</source>
        <translation>Nome satellite non valido!</translation>
    </message>
    <message>
        <source>Select Satellite!</source>
        <translation>Selezionare un satellite!</translation>
    </message>
    <message>
        <source>Select Satellite</source>
        <translation>Selezionare un satellite</translation>
    </message>
    <message>
        <source>Satellite Error.</source>
        <translation>Errore del satellite.</translation>
    </message>
    <message>
        <source>Select TP</source>
        <translation>Selezionare un TP</translation>
    </message>
    <message>
        <source>Memory Full</source>
        <translation>Memoria piena</translation>
    </message>
    <message>
        <source>Invalid Data! Check Frequency</source>
        <translation>Dati non validi! Controllare la frequenza</translation>
    </message>
    <message>
        <source>Invalid Data! Check SymbolRate</source>
        <translation>Dati non validi! Controllare il symbol rate</translation>
    </message>
    <message>
        <source>Invalid Data! Check FEC</source>
        <translation>Dati non validi! Controllare il FEC</translation>
    </message>
    <message>
        <source>Select Tp &amp; Satellite First!</source>
        <translation>Selezionare prima TP e satellite!</translation>
    </message>
    <message>
        <source>Sorry!, Channel Overflow</source>
        <translation>Spiacenti, memoria canali piena!</translation>
    </message>
    <message>
        <source>Check Video PID!!</source>
        <translation>Controllare il PID video!</translation>
    </message>
    <message>
        <source>Check Audio PID!!</source>
        <translation>Controllare il PID audio!</translation>
    </message>
    <message>
        <source>Check PCR PID!!</source>
        <translation>Controllare il PID PCR!</translation>
    </message>
    <message>
        <source>ServiceName Invalid</source>
        <translation>Nome del servizio non valido</translation>
    </message>
    <message>
        <source>Select Channel!</source>
        <translation>Selezionare un canale!</translation>
    </message>
    <message>
        <source>No Channel!</source>
        <translation>Nessun canale!</translation>
    </message>
    <message>
        <source>Not Found</source>
        <translation>Non trovato</translation>
    </message>
    <message>
        <source>Search continued from the top of the list.</source>
        <translation>Ricerca ripresa dall&apos;inizio della lista.</translation>
    </message>
    <message>
        <source>Search continued from the bottom of the list.</source>
        <translation>Ricerca ripresa dalla fine della lista.</translation>
    </message>
    <message>
        <source>Delete the %1 channel of the %2 that the filter hides?</source>
        <translation>Eliminare %1 canale nascosto dal filtro dalla %2?</translation>
    </message>
    <message>
        <source>Delete the %1 channels of the %2 that the filter hides?</source>
        <translation>Eliminare i %1 canali nascosti dal filtro dalla %2?</translation>
    </message>
    <message>
        <source>The filter hides no channel.</source>
        <translation>Il filtro non nasconde alcun canale.</translation>
    </message>
    <message>
        <source>The new channel is not shown: the filter hides it.</source>
        <translation>Il nuovo canale non è mostrato: il filtro lo nasconde.</translation>
    </message>
    <message>
        <source>Channels are moved with Cut (Ctrl+X), then Paste (Ctrl+V) on the row they go before.</source>
        <translation>I canali si spostano con Taglia (Ctrl+X) e poi Incolla (Ctrl+V) sulla riga davanti alla quale devono andare.</translation>
    </message>
    <message>
        <source>Deleted %1 channel. Ctrl+Z takes it back.</source>
        <translation>%1 canale eliminato. Ctrl+Z annulla l&apos;eliminazione.</translation>
    </message>
    <message>
        <source>Deleted %1 channels. Ctrl+Z takes it back.</source>
        <translation>%1 canali eliminati. Ctrl+Z annulla l&apos;eliminazione.</translation>
    </message>
    <message>
        <source>Deleted %1 favourite. Ctrl+Z takes it back.</source>
        <translation>%1 preferito eliminato. Ctrl+Z annulla l&apos;eliminazione.</translation>
    </message>
    <message>
        <source>Deleted %1 favourites. Ctrl+Z takes it back.</source>
        <translation>%1 preferiti eliminati. Ctrl+Z annulla l&apos;eliminazione.</translation>
    </message>
    <message>
        <source>Deleted %1 satellite. Ctrl+Z takes it back.</source>
        <translation>%1 satellite eliminato. Ctrl+Z annulla l&apos;eliminazione.</translation>
    </message>
    <message>
        <source>Deleted %1 satellites. Ctrl+Z takes it back.</source>
        <translation>%1 satelliti eliminati. Ctrl+Z annulla l&apos;eliminazione.</translation>
    </message>
    <message>
        <source>Deleted %1 transponder. Ctrl+Z takes it back.</source>
        <translation>%1 transponder eliminato. Ctrl+Z annulla l&apos;eliminazione.</translation>
    </message>
    <message>
        <source>Deleted %1 transponders. Ctrl+Z takes it back.</source>
        <translation>%1 transponder eliminati. Ctrl+Z annulla l&apos;eliminazione.</translation>
    </message>
    <message>
        <source>No transponder is unused: every one carries a channel.</source>
        <translation>Nessun transponder è inutilizzato: ognuno trasporta un canale.</translation>
    </message>
    <message>
        <source>No transponder has a twin of the same polarisation within 2 MHz listed before it.</source>
        <translation>Nessun transponder ha un gemello con la stessa polarizzazione entro 2 MHz elencato prima di esso.</translation>
    </message>
    <message>
        <source>Release the %1 transponder that no channel uses?</source>
        <translation>Liberare %1 transponder che nessun canale usa?</translation>
    </message>
    <message>
        <source>Release the %1 transponders that no channel uses?</source>
        <translation>Liberare i %1 transponder che nessun canale usa?</translation>
    </message>
    <message>
        <source>Merge the %1 transponder that has a twin of the same polarisation within 2 MHz into the twin listed first? Its channels move there.</source>
        <translation>Unire %1 transponder che ha un gemello con la stessa polarizzazione entro 2 MHz al gemello elencato per primo? I suoi canali vengono spostati sul gemello.</translation>
    </message>
    <message>
        <source>Merge the %1 transponders that have a twin of the same polarisation within 2 MHz into the twin listed first? Their channels move there.</source>
        <translation>Unire i %1 transponder che hanno un gemello con la stessa polarizzazione entro 2 MHz al gemello elencato per primo? I loro canali vengono spostati sul gemello.</translation>
    </message>
    <message>
        <source>No satellite lists a transponder to move the channels to.</source>
        <translation>Nessun satellite elenca un transponder su cui spostare i canali.</translation>
    </message>
</context>
<context>
    <name>Print</name>
    <message>
        <source>No.</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satellite</translation>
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
        <translation>aggiunta satellite</translation>
    </message>
    <message>
        <source>Edit Satellite</source>
        <translation>modifica satellite</translation>
    </message>
    <message>
        <source>Delete Satellite</source>
        <translation>eliminazione satellite</translation>
    </message>
    <message>
        <source>Delete Satellites</source>
        <translation>eliminazione satelliti</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>aggiunta transponder</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>modifica transponder</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>eliminazione transponder</translation>
    </message>
    <message>
        <source>Delete Transponders</source>
        <translation>eliminazione transponder</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>aggiunta canale</translation>
    </message>
    <message>
        <source>Edit Channel</source>
        <translation>modifica canale</translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation>eliminazione canale</translation>
    </message>
    <message>
        <source>Delete Channels</source>
        <translation>eliminazione canali</translation>
    </message>
    <message>
        <source>Move Channel</source>
        <translation>spostamento canale</translation>
    </message>
    <message>
        <source>Move Channels</source>
        <translation>spostamento canali</translation>
    </message>
    <message>
        <source>Add Favourite</source>
        <translation>aggiunta preferito</translation>
    </message>
    <message>
        <source>Add Favourites</source>
        <translation>aggiunta preferiti</translation>
    </message>
    <message>
        <source>Remove Favourite</source>
        <translation>rimozione preferito</translation>
    </message>
    <message>
        <source>Remove Favourites</source>
        <translation>rimozione preferiti</translation>
    </message>
    <message>
        <source>Move Favourite</source>
        <translation>spostamento preferito</translation>
    </message>
    <message>
        <source>Move Favourites</source>
        <translation>spostamento preferiti</translation>
    </message>
    <message>
        <source>Move Satellite</source>
        <translation>spostamento satellite</translation>
    </message>
    <message>
        <source>Move Satellites</source>
        <translation>spostamento satelliti</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>download</translation>
    </message>
    <message>
        <source>Revert to Backup</source>
        <translation>ripristino backup</translation>
    </message>
    <message>
        <source>Fix Database</source>
        <translation>correzione database</translation>
    </message>
    <message>
        <source>Sort Channels</source>
        <translation>ordinamento canali</translation>
    </message>
    <message>
        <source>Import Channel Order</source>
        <translation>importazione ordine canali</translation>
    </message>
    <message>
        <source>Import Transponders</source>
        <translation>importazione transponder</translation>
    </message>
    <message>
        <source>Lock Channel</source>
        <translation>blocco canale</translation>
    </message>
    <message>
        <source>Lock Channels</source>
        <translation>blocco canali</translation>
    </message>
    <message>
        <source>Unlock Channel</source>
        <translation>sblocco canale</translation>
    </message>
    <message>
        <source>Unlock Channels</source>
        <translation>sblocco canali</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>modifica</translation>
    </message>
    <message>
        <source>Delete Channels Not Shown</source>
        <translation>eliminazione canali non mostrati</translation>
    </message>
    <message>
        <source>Remove Unused Transponders</source>
        <translation>rimozione transponder inutilizzati</translation>
    </message>
    <message>
        <source>Merge Near-Duplicate Transponders</source>
        <translation>unione transponder quasi duplicati</translation>
    </message>
    <message>
        <source>Remove Duplicates</source>
        <translation>rimozione duplicati</translation>
    </message>
    <message>
        <source>Take Channels</source>
        <translation>acquisizione canali</translation>
    </message>
    <message>
        <source>Move Channel to Transponder</source>
        <translation>spostamento canale su transponder</translation>
    </message>
    <message>
        <source>Move Channels to Transponder</source>
        <translation>spostamento canali su transponder</translation>
    </message>
    <message>
        <source>Restore My Lists</source>
        <translation>ripristino delle mie liste</translation>
    </message>
</context>
<context>
    <name>Take</name>
    <message>
        <source>the name of satellite &apos;%1&apos; has a character the code page %2 cannot hold: %3</source>
        <translation>il nome del satellite &quot;%1&quot; contiene un carattere che la code page %2 non può rappresentare: %3</translation>
    </message>
    <message>
        <source>%1 satellites to add, %2 places left in the satellite list</source>
        <translation>%1 satelliti da aggiungere, %2 posti liberi nella lista dei satelliti</translation>
    </message>
    <message>
        <source>%1 transponders to add, %2 places left in the transponder table</source>
        <translation>%1 transponder da aggiungere, %2 posti liberi nella tabella dei transponder</translation>
    </message>
    <message>
        <source>%1 transponders to add to &apos;%2&apos;, %3 places left in its list</source>
        <translation>%1 transponder da aggiungere a &quot;%2&quot;, %3 posti liberi nella sua lista</translation>
    </message>
    <message>
        <source>%1 channels chosen, %2 places left in the TV list</source>
        <translation>%1 canali scelti, %2 posti liberi nella lista TV</translation>
    </message>
    <message>
        <source>%1 channels chosen, %2 places left in the radio list</source>
        <translation>%1 canali scelti, %2 posti liberi nella lista radio</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: %2 channels, %3 transponders added, the satellite added</source>
        <translation>&quot;%1&quot;: aggiunti %2 canali e %3 transponder; satellite aggiunto</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: %2 channels, %3 transponders added</source>
        <translation>&quot;%1&quot;: aggiunti %2 canali e %3 transponder</translation>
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
        <translation>integrata</translation>
    </message>
    <message>
        <source>serial</source>
        <translation>seriale</translation>
    </message>
    <message>
        <source>SEND SATELLITE DATA...</source>
        <translation>INVIO DATI SATELLITI...</translation>
    </message>
    <message>
        <source>SEND TPINFO DATA...</source>
        <translation>INVIO DATI TRANSPONDER...</translation>
    </message>
    <message>
        <source>SEND CHANNEL LIST DATA...</source>
        <translation>INVIO DATI LISTE CANALI...</translation>
    </message>
    <message>
        <source>SEND TV CHANNEL DATA...</source>
        <translation>INVIO DATI CANALI TV...</translation>
    </message>
    <message>
        <source>SEND RADIO CHANNEL DATA...</source>
        <translation>INVIO DATI CANALI RADIO...</translation>
    </message>
    <message>
        <source>SEND FAVOITE LIST...</source>
        <translation>INVIO LISTE PREFERITI...</translation>
    </message>
    <message>
        <source>SATELLITE DATA...</source>
        <translation>DATI SATELLITI...</translation>
    </message>
    <message>
        <source>TRANSPONDER DATA...</source>
        <translation>DATI TRANSPONDER...</translation>
    </message>
    <message>
        <source>CHANNEL LIST DATA...</source>
        <translation>DATI LISTE CANALI...</translation>
    </message>
    <message>
        <source>TV CHANNEL...</source>
        <translation>CANALI TV...</translation>
    </message>
    <message>
        <source>RADIO CHANNEL...</source>
        <translation>CANALI RADIO...</translation>
    </message>
    <message>
        <source>FAVLITE LIST...</source>
        <translation>LISTE PREFERITI...</translation>
    </message>
    <message>
        <source>satellites</source>
        <translation>satelliti</translation>
    </message>
    <message>
        <source>transponders</source>
        <translation>transponder</translation>
    </message>
    <message>
        <source>channel order lists</source>
        <translation>liste d&apos;ordine dei canali</translation>
    </message>
    <message>
        <source>TV channels</source>
        <translation>canali TV</translation>
    </message>
    <message>
        <source>radio channels</source>
        <translation>canali radio</translation>
    </message>
    <message>
        <source>favourites</source>
        <translation>preferiti</translation>
    </message>
    <message>
        <source>Serial Connection</source>
        <translation>Connessione seriale</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>PC -&gt; SetTopBox</source>
        <translation>PC -&gt; Ricevitore</translation>
    </message>
    <message>
        <source>SetTopBox -&gt; PC</source>
        <translation>Ricevitore -&gt; PC</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connetti</translation>
    </message>
    <message>
        <source>DisConnect</source>
        <translation>Disconnetti</translation>
    </message>
    <message>
        <source>Data Transfer</source>
        <translation>Trasferimento dati</translation>
    </message>
    <message>
        <source>Serial Port</source>
        <translation>Porta seriale</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Verifica</translation>
    </message>
    <message>
        <source>Reading the receiver&apos;s database back to verify...</source>
        <translation>Rilettura del database del ricevitore per la verifica...</translation>
    </message>
    <message>
        <source>Reading the database a second time to verify...</source>
        <translation>Seconda lettura del database per la verifica...</translation>
    </message>
    <message>
        <source>Verified: the receiver holds what was sent.</source>
        <translation>Verificato: il ricevitore contiene ciò che è stato inviato.</translation>
    </message>
    <message>
        <source>Verify failed: the receiver&apos;s %1 differ from what was sent.</source>
        <translation>Verifica non riuscita: i dati del ricevitore (%1) differiscono da quelli inviati.</translation>
    </message>
    <message>
        <source>Verified: both reads agree.</source>
        <translation>Verificato: le due letture coincidono.</translation>
    </message>
    <message>
        <source>Verify failed: the two reads differ in the %1; nothing was taken over.</source>
        <translation>Verifica non riuscita: le due letture differiscono (%1); non è stato acquisito nulla.</translation>
    </message>
    <message>
        <source>Not verified: the line went away.</source>
        <translation>Non verificato: la connessione si è interrotta.</translation>
    </message>
    <message>
        <source>Download complete: %1 TV, %2 radio (verified)</source>
        <translation>Download completato: %1 TV, %2 radio (verificato)</translation>
    </message>
    <message>
        <source>Download complete: %1 TV, %2 radio (not verified)</source>
        <translation>Download completato: %1 TV, %2 radio (non verificato)</translation>
    </message>
    <message>
        <source>Upload complete (verified)</source>
        <translation>Invio completato (verificato)</translation>
    </message>
    <message>
        <source>Upload complete (not verified)</source>
        <translation>Invio completato (non verificato)</translation>
    </message>
    <message>
        <source>The receiver stopped answering during the %1 (block %2 of %3); the open database was not changed.</source>
        <translation>Il ricevitore ha smesso di rispondere durante il trasferimento di %1 (blocco %2 di %3); il database aperto non è stato modificato.</translation>
    </message>
    <message>
        <source>The line to the receiver went away during the %1 (block %2 of %3); the open database was not changed.</source>
        <translation>La connessione con il ricevitore si è interrotta durante il trasferimento di %1 (blocco %2 di %3); il database aperto non è stato modificato.</translation>
    </message>
    <message>
        <source>The download was stopped during the %1 (block %2 of %3); the open database was not changed.</source>
        <translation>Il download è stato interrotto durante il trasferimento di %1 (blocco %2 di %3); il database aperto non è stato modificato.</translation>
    </message>
    <message>
        <source>The receiver stopped answering during the %1 (block %2 of %3); its database may be incomplete: upload again.</source>
        <translation>Il ricevitore ha smesso di rispondere durante il trasferimento di %1 (blocco %2 di %3); il suo database potrebbe essere incompleto: ripetere l&apos;invio.</translation>
    </message>
    <message>
        <source>The line to the receiver went away during the %1 (block %2 of %3); its database may be incomplete: upload again.</source>
        <translation>La connessione con il ricevitore si è interrotta durante il trasferimento di %1 (blocco %2 di %3); il suo database potrebbe essere incompleto: ripetere l&apos;invio.</translation>
    </message>
    <message>
        <source>The upload was stopped during the %1 (block %2 of %3); the receiver&apos;s database may be incomplete.</source>
        <translation>L&apos;invio è stato interrotto durante il trasferimento di %1 (blocco %2 di %3); il database del ricevitore potrebbe essere incompleto.</translation>
    </message>
    <message>
        <source>The receiver did not answer; nothing was transferred and the open database was not changed.</source>
        <translation>Il ricevitore non ha risposto; non è stato trasferito nulla e il database aperto non è stato modificato.</translation>
    </message>
    <message>
        <source>The line to the receiver went away before it answered; the open database was not changed.</source>
        <translation>La connessione con il ricevitore si è interrotta prima che rispondesse; il database aperto non è stato modificato.</translation>
    </message>
    <message>
        <source>The transfer was stopped before the receiver answered; the open database was not changed.</source>
        <translation>Il trasferimento è stato interrotto prima che il ricevitore rispondesse; il database aperto non è stato modificato.</translation>
    </message>
    <message>
        <source>channel records</source>
        <translation>record dei canali</translation>
    </message>
    <message>
        <source>radio channel records</source>
        <translation>record dei canali radio</translation>
    </message>
    <message>
        <source>favourite lists</source>
        <translation>liste preferiti</translation>
    </message>
    <message>
        <source>%1 of the check&apos;s read</source>
        <translation>%1 della lettura di controllo</translation>
    </message>
    <message>
        <source>Waiting for the receiver... %1 s</source>
        <translation>In attesa del ricevitore... %1 s</translation>
    </message>
    <message>
        <source>The receiver has not answered for %1 seconds. Keep waiting, or stop the transfer?</source>
        <translation>Il ricevitore non risponde da %1 secondi. Continuare ad attendere o interrompere il trasferimento?</translation>
    </message>
    <message>
        <source>Keep Waiting</source>
        <translation>Continua ad attendere</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>%1 rimanenti</translation>
    </message>
    <message>
        <source>%1 cannot be opened: permission denied. Members of the group &apos;%2&apos; may use it (sudo adduser $USER %2, then log in again).</source>
        <translation>Impossibile aprire %1: permesso negato. I membri del gruppo &quot;%2&quot; possono usarlo (sudo adduser $USER %2, poi accedere di nuovo).</translation>
    </message>
    <message>
        <source>%1 cannot be opened: permission denied.</source>
        <translation>Impossibile aprire %1: permesso negato.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: missing, busy, or not a serial device.</source>
        <translation>Impossibile aprire %1: mancante, occupato o non è un dispositivo seriale.</translation>
    </message>
</context>
<context>
    <name>quillon::CLineupView</name>
    <message>
        <source>FAV %1 Channel List</source>
        <translation>Lista canali FAV %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Annulla %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Ripeti %1</translation>
    </message>
    <message>
        <source>%1 TV, %2 radio, %3 selected</source>
        <translation>%1 TV, %2 radio, %3 selezionati</translation>
    </message>
    <message>
        <source>shown %1 of %2</source>
        <translation>mostrati %1 di %2</translation>
    </message>
    <message>
        <source>1 channel</source>
        <translation>1 canale</translation>
    </message>
    <message>
        <source>%1 channels</source>
        <translation>%1 canali</translation>
    </message>
    <message>
        <source>FAV %1 : %2</source>
        <translation>FAV %1 : %2</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annulla %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ripeti</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Ripeti %1</translation>
    </message>
</context>
<context>
    <name>quillon::CheckDatabaseDialog</name>
    <message>
        <source>can be fixed</source>
        <translation>correggibile</translation>
    </message>
    <message>
        <source>to fix by hand</source>
        <translation>da correggere a mano</translation>
    </message>
    <message>
        <source>information</source>
        <translation>informazione</translation>
    </message>
    <message>
        <source>Check Database</source>
        <translation>Controlla database</translation>
    </message>
    <message>
        <source>Fix</source>
        <translation>Correggi</translation>
    </message>
    <message>
        <source>%1 (%2, %3)</source>
        <translation>%1 (%2, %3)</translation>
    </message>
    <message>
        <source>No findings: the database is consistent.</source>
        <translation>Nessun problema: il database è coerente.</translation>
    </message>
    <message>
        <source>%1 findings, %2 of them can be fixed. Double-click a finding to select its row.</source>
        <translation>Problemi trovati: %1, correggibili: %2. Fare doppio clic su un problema per selezionarne la riga.</translation>
    </message>
    <message>
        <source>1 change made.</source>
        <translation>1 modifica effettuata.</translation>
    </message>
    <message>
        <source>%1 changes made.</source>
        <translation>%1 modifiche effettuate.</translation>
    </message>
    <message>
        <source>Move to Transponder...</source>
        <translation>Sposta su transponder...</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Salva con nome...</translation>
    </message>
    <message>
        <source>Save the list of changes as a text file</source>
        <translation>Salva l&apos;elenco delle modifiche come file di testo</translation>
    </message>
    <message>
        <source>Save Changes As</source>
        <translation>Salva modifiche con nome</translation>
    </message>
    <message>
        <source>Text Files (*.txt)</source>
        <translation>File di testo (*.txt)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>database changes</source>
        <translation>modifiche database</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
</context>
<context>
    <name>quillon::CompareWindow</name>
    <message>
        <source>Added</source>
        <translation>Aggiunti</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Rimossi</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Modificati</translation>
    </message>
    <message>
        <source>Moved</source>
        <translation>Spostati</translation>
    </message>
    <message>
        <source>Renamed</source>
        <translation>Rinominati</translation>
    </message>
    <message>
        <source>Compare With %1</source>
        <translation>Confronta con %1</translation>
    </message>
    <message>
        <source>Compare Again</source>
        <translation>Confronta di nuovo</translation>
    </message>
    <message>
        <source>Satellites</source>
        <translation>Satelliti</translation>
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
        <translation>Preferiti</translation>
    </message>
    <message>
        <source>No differences between %1 and the open database.</source>
        <translation>Nessuna differenza tra %1 e il database aperto.</translation>
    </message>
    <message>
        <source>%1 differences from %2 to the open database. Double-click a row to select it in the main window.</source>
        <translation>Differenze tra %2 e il database aperto: %1. Fare doppio clic su una riga per selezionarla nella finestra principale.</translation>
    </message>
    <message>
        <source>Not in the open database.</source>
        <translation>Non presente nel database aperto.</translation>
    </message>
    <message>
        <source>No longer in the open database; Compare Again shows it as it is now.</source>
        <translation>Non più presente nel database aperto; Confronta di nuovo lo mostra com&apos;è ora.</translation>
    </message>
    <message>
        <source>Take These Into the Open Database</source>
        <translation>Prendi questi elementi nel database aperto</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos;</source>
        <comment>a favourite list&apos;s number and name</comment>
        <translation>%1 «%2»</translation>
    </message>
</context>
<context>
    <name>quillon::FilterBar</name>
    <message>
        <source>Filter (Ctrl+I)</source>
        <translation>Filtro (Ctrl+I)</translation>
    </message>
    <message>
        <source>All satellites</source>
        <translation>Tutti i satelliti</translation>
    </message>
    <message>
        <source>All TPs</source>
        <translation>Tutti i TP</translation>
    </message>
    <message>
        <source>Any CAS</source>
        <translation>Qualsiasi CAS</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>Criptati</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>In chiaro</translation>
    </message>
    <message>
        <source>Any lock</source>
        <translation>Qualsiasi blocco</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Bloccati</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Sbloccati</translation>
    </message>
    <message>
        <source>Any FAV</source>
        <translation>Qualsiasi FAV</translation>
    </message>
    <message>
        <source>In no FAV</source>
        <translation>In nessun FAV</translation>
    </message>
    <message>
        <source>In FAV %1</source>
        <translation>In FAV %1</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Azzera</translation>
    </message>
    <message>
        <source>Clear the filter</source>
        <translation>Azzera il filtro</translation>
    </message>
</context>
<context>
    <name>quillon::FindDuplicatesDialog</name>
    <message>
        <source>Find Duplicates</source>
        <translation>Trova duplicati</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numero</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Tuning</source>
        <translation>Sintonia</translation>
    </message>
    <message>
        <source>Favourite lists</source>
        <translation>Liste preferiti</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Blocco</translation>
    </message>
    <message>
        <source>Remove Duplicates</source>
        <translation>Rimuovi duplicati</translation>
    </message>
    <message>
        <source>%1, %2: %3 channels</source>
        <translation>%1, %2: %3 canali</translation>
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
        <translation>Bloccato</translation>
    </message>
    <message>
        <source>Ticked: the channel to keep</source>
        <translation>Spuntato: il canale da mantenere</translation>
    </message>
    <message>
        <source>No duplicates found.</source>
        <translation>Nessun duplicato trovato.</translation>
    </message>
    <message>
        <source>%1 groups. In each, the ticked channel stays and takes the favourite lists and the lock of the others. Tick the groups to clean up.</source>
        <translation>%1 gruppi. In ciascuno resta il canale spuntato, che riceve le liste preferiti e il blocco degli altri. Spuntare i gruppi da ripulire.</translation>
    </message>
    <message>
        <source>1 channel removed.</source>
        <translation>1 canale rimosso.</translation>
    </message>
    <message>
        <source>%1 channels removed.</source>
        <translation>%1 canali rimossi.</translation>
    </message>
</context>
<context>
    <name>quillon::GuideWindow</name>
    <message>
        <source>User Guide</source>
        <translation>Guida utente</translation>
    </message>
</context>
<context>
    <name>quillon::ReceiverHistoryWindow</name>
    <message>
        <source>Upload</source>
        <translation>Invio</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Receiver History</source>
        <translation>Cronologia del ricevitore</translation>
    </message>
    <message>
        <source>Date and Time</source>
        <translation>Data e ora</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Direzione</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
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
        <translation>Verificato</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Conservato</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Confronta</translation>
    </message>
    <message>
        <source>Restore My Lists From It</source>
        <translation>Ripristina le mie liste da qui</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Export as .cdb...</source>
        <translation>Esporta come .cdb...</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Conserva</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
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
        <translation>Ripristina le mie liste</translation>
    </message>
    <message>
        <source>&amp;Favourite lists, with their names</source>
        <translation>&amp;Liste preferiti, con i loro nomi</translation>
    </message>
    <message>
        <source>&amp;Locks</source>
        <translation>&amp;Blocchi</translation>
    </message>
    <message>
        <source>Channel &amp;names (the broadcaster may have renamed a channel on purpose)</source>
        <translation>&amp;Nomi dei canali (l&apos;emittente potrebbe aver rinominato un canale di proposito)</translation>
    </message>
    <message>
        <source>&amp;Satellites&apos; order and antenna settings (after a reset to factory settings)</source>
        <translation>&amp;Ordine dei satelliti e impostazioni dell&apos;antenna (dopo un ripristino delle impostazioni di fabbrica)</translation>
    </message>
    <message>
        <source>At the end of their list</source>
        <translation>In fondo alla loro lista</translation>
    </message>
    <message>
        <source>At the top of their list</source>
        <translation>In cima alla loro lista</translation>
    </message>
    <message>
        <source>Delete them</source>
        <translation>Eliminarli</translation>
    </message>
    <message>
        <source>%1  now  %2</source>
        <translation>%1  ora  %2</translation>
    </message>
    <message>
        <source>%1 channels matched, %2 new, %3 gone, %4 renamed.</source>
        <translation>Canali abbinati: %1, nuovi: %2, scomparsi: %3, rinominati: %4.</translation>
    </message>
    <message>
        <source>Matched (%1)</source>
        <translation>Abbinati (%1)</translation>
    </message>
    <message>
        <source>New (%1)</source>
        <translation>Nuovi (%1)</translation>
    </message>
    <message>
        <source>Gone (%1)</source>
        <translation>Scomparsi (%1)</translation>
    </message>
    <message>
        <source>Renamed (%1)</source>
        <translation>Rinominati (%1)</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Applica</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Da:</translation>
    </message>
    <message>
        <source>New &amp;channels:</source>
        <translation>Nuovi &amp;canali:</translation>
    </message>
</context>
<context>
    <name>quillon::ShortcutsWindow</name>
    <message>
        <source>Satellite list</source>
        <translation>Lista satelliti</translation>
    </message>
    <message>
        <source>Transponder list</source>
        <translation>Lista transponder</translation>
    </message>
    <message>
        <source>Channel list</source>
        <translation>Lista canali</translation>
    </message>
    <message>
        <source>Favourite list</source>
        <translation>Lista preferiti</translation>
    </message>
    <message>
        <source>Main window</source>
        <translation>Finestra principale</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Scorciatoie da tastiera</translation>
    </message>
    <message>
        <source>Search keys and commands</source>
        <translation>Cerca tasti e comandi</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tasto</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Comando</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Dove</translation>
    </message>
</context>
<context>
    <name>quillon::SortDialog</name>
    <message>
        <source>Sort Channels</source>
        <translation>Ordina canali</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Satellite, then frequency, then name</source>
        <translation>Satellite, poi frequenza, poi nome</translation>
    </message>
    <message>
        <source>Service ID</source>
        <translation>Service ID</translation>
    </message>
    <message>
        <source>The whole list</source>
        <translation>Tutta la lista</translation>
    </message>
    <message>
        <source>Only the selected channels, within their places</source>
        <translation>Solo i canali selezionati, nelle loro posizioni</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Decrescente</translation>
    </message>
    <message>
        <source>Sort by:</source>
        <translation>Ordina per:</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Ordina</translation>
    </message>
</context>
<context>
    <name>quillon::TakeWindow</name>
    <message>
        <source>Take From %1</source>
        <translation>Prendi da %1</translation>
    </message>
    <message>
        <source>The satellites of %1 with their transponders and channels. Tick what to take into the open database; what it has already is greyed.</source>
        <translation>I satelliti di %1 con i loro transponder e canali. Spuntare ciò che si vuole prendere nel database aperto; ciò che vi è già presente è in grigio.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Tuning or service</source>
        <translation>Sintonia o servizio</translation>
    </message>
    <message>
        <source>Open database</source>
        <translation>Database aperto</translation>
    </message>
    <message>
        <source>Take</source>
        <translation>Prendi</translation>
    </message>
    <message>
        <source>in the open database</source>
        <translation>nel database aperto</translation>
    </message>
    <message>
        <source>new</source>
        <translation>nuovo</translation>
    </message>
    <message>
        <source>TV, service %1</source>
        <translation>TV, servizio %1</translation>
    </message>
    <message>
        <source>Radio, service %1</source>
        <translation>Radio, servizio %1</translation>
    </message>
    <message>
        <source>Taking adds %1 satellites, %2 transponders, %3 TV and %4 radio channels.</source>
        <translation>Verranno aggiunti %1 satelliti, %2 transponder, %3 canali TV e %4 canali radio.</translation>
    </message>
    <message>
        <source>This does not fit into the open database:
%1</source>
        <translation>Questo non entra nel database aperto:
%1</translation>
    </message>
    <message>
        <source>The open database has all of these already.</source>
        <translation>Il database aperto contiene già tutti questi elementi.</translation>
    </message>
    <message>
        <source>Taken: %1 satellites, %2 transponders, %3 TV and %4 radio channels.</source>
        <translation>Presi: %1 satelliti, %2 transponder, %3 canali TV e %4 canali radio.</translation>
    </message>
</context>
<context>
    <name>quillon::TransponderChoiceDialog</name>
    <message>
        <source>Move to Transponder</source>
        <translation>Sposta su transponder</translation>
    </message>
    <message>
        <source>Move the selected channel to this transponder:</source>
        <translation>Sposta il canale selezionato su questo transponder:</translation>
    </message>
    <message>
        <source>Move the %1 selected channels to this transponder:</source>
        <translation>Sposta i %1 canali selezionati su questo transponder:</translation>
    </message>
    <message>
        <source>Satellite:</source>
        <translation>Satellite:</translation>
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
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>Invariato</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Keep: a channel uses it</source>
        <translation>Mantieni: lo usa un canale</translation>
    </message>
    <message>
        <source>Keep: %1 channels use it</source>
        <translation>Mantieni: lo usano %1 canali</translation>
    </message>
    <message>
        <source>Skip: duplicate</source>
        <translation>Salta: duplicato</translation>
    </message>
    <message>
        <source>Skip: no room</source>
        <translation>Salta: spazio esaurito</translation>
    </message>
    <message>
        <source>Import Transponders</source>
        <translation>Importa transponder</translation>
    </message>
    <message>
        <source>1 transponder</source>
        <translation>1 transponder</translation>
    </message>
    <message>
        <source>%1 transponders</source>
        <translation>%1 transponder</translation>
    </message>
    <message>
        <source>&amp;Remove missing: the satellite&apos;s transponders the list lacks (those channels use stay)</source>
        <translation>&amp;Rimuovi mancanti: i transponder del satellite assenti dalla lista (restano quelli usati dai canali)</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transponder</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Attuale</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Riga</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Applica</translation>
    </message>
    <message>
        <source>Satellite:</source>
        <translation>Satellite:</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>Satellite of the &amp;list:</source>
        <translation>Satellite della &amp;lista:</translation>
    </message>
    <message>
        <source> (circular %1)</source>
        <translation> (circolare %1)</translation>
    </message>
    <message>
        <source>left</source>
        <translation>sinistra</translation>
    </message>
    <message>
        <source>right</source>
        <translation>destra</translation>
    </message>
    <message>
        <source>Skip: DVB-S2 or out of range</source>
        <translation>Salta: DVB-S2 o fuori intervallo</translation>
    </message>
    <message>
        <source>Skip: unknown FEC</source>
        <translation>Salta: FEC sconosciuto</translation>
    </message>
    <message>
        <source>Skip: unreadable</source>
        <translation>Salta: illeggibile</translation>
    </message>
</context>
</TS>
