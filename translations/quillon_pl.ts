<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>AppMessages</name>
    <message>
        <source>Untitled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STB Files (*.cdb)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The channel lists could not be printed: the printer did not start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to write the PDF file %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Channel Order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel Orders (*.csv *.cdb)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to export the database.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot take a channel order from &apos;%1&apos;: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare With</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot compare with &apos;%1&apos;: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare the received database with the one that was open before the download?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the database before the download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Transponders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transponder Lists (*.xml *.ini)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read a transponder list from &apos;%1&apos;: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Also take over the favourite lists of &apos;%1&apos;? Only the channels that match are changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard the changes and reload %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to open document.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save document.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a channel database.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is shorter than a channel database: the last %2 bytes are missing and read as erased.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 channel list&apos;s count is damaged; Channel &gt; Check Database can recover %2 channels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CAP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Tunerdesk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillon Tools Version 2.1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>radio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JSON, every list (*.json)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV, TV channels (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV, radio channels (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV, favourite lists (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV, satellites (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV, transponders (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>satellites.xml, satellites and transponders (*.xml)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file it replaces could not be kept as a backup: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Character Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Automatic (from the language)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read and write satellite names in the character set of your language: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read and write satellite names in this character set</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChannelReport</name>
    <message>
        <source>1 channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (continued)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Check</name>
    <message>
        <source>TV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 &quot;%3&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 record %2 &quot;%3&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Satellite %1 &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transponder %1 (%2 %3, satellite id %4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>transponder %1 (%2 %3, satellite id %4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favourite list %1 &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 record %2 (outside the table)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its satellite lists 200 transponders already</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its satellite id is above 127</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no satellite has its id and the satellite table is full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the satellite added for its id lists 200 transponders already</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order-list entries outside the table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order-list entries at free records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order-list entries repeating a record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channels no order list shows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channels on a transponder outside the table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channels on a free transponder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channels whose transponder names no satellite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transponders in use that no satellite lists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transponders in use that no satellite lists or can take</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Satellites listing more than 200 transponders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Satellites listing a transponder outside the table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Satellites listing a free transponder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transponders listed more than once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transponders no channel uses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate satellite ids</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Satellite ids above 127</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Satellite id flags that disagree with the table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stored satellite CRC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favourites no order list shows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favourites repeated in a list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favourite bits that disagree with the lists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counts the load set to 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favourite entries the load replaced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2: record %3 is outside the %4 table (%5 records)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2: record %3 is already channel %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2: record %3 is a free slot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is in use, but no order list shows it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: transponder %2 is outside the table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: transponder %2 is a free slot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 names no satellite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the same channel as %2 (%3, service id %4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: id %2 is above 127</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: id %2 is also the id of %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: lists %2 transponders, more than 200</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, transponder row %2: index %3 is outside the table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, transponder row %2: slot %3 is free</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, transponder row %2: %3 is already row %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, transponder row %2: %3 is listed by %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is in use by channels, but no satellite lists it, and %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is in use, but no satellite lists it%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; no channel uses it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, transponder row %2: %3 carries no channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Satellite id %1 is marked as taken, but no satellite has it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Satellite id %1 is marked as free, but %2 has it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, entry %2: %3 names no channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, entry %2: %3 is already entry %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: its favourite bits name lists %2, but the lists that hold it are %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The satellite table has no marker (0x%1 0x%2 instead of 0xA5 0xA5)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The stored satellite CRC 0x%1 does not match the table (0x%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 order list&apos;s count %2 is outside 0 to %3; it was loaded as 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: its count %2 is outside 0 to 150; it was loaded as 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, entry %2: %3; it was loaded as TV record 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: entry %2 removed (0x%3 was outside its table)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: entry %2 (0x%3, outside its table) accepted as loaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 order list&apos;s count %2 is written as %3, the channels it now lists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: count %2 is written as %3, the entries it now holds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The satellite CRC is written anew (0x%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: transponder count %2 cut to 200</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>outside the table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a free slot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>listed elsewhere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: transponder row %2 (index %3, %4) removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: released; no channel uses it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: listed again under %2, whose id it carries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 added for satellite id %2, which transponders in use carry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: listed under %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 listed again %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>from past the list&apos;s count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>at the end of its list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>already listed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2: entry removed (record %3, %4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 removed, a duplicate of %2%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (favourite lists %1 now hold it)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>already in the list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: entry %2 (%3, %4) removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: favourite bits set to lists %2 (were %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Satellite id %1 marked as %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>taken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>free</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Compare</name>
    <message>
        <source>%1 record %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>record %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>renamed from &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 added at %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 removed from %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 moved from %2 to %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 changed: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ContextMenus</name>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Channels on This Satellite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Channels on This Transponder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut             ( Ctrl + X )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy           (Ctrl + C )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste          (Ctrl + V)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move to X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search Channel Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to Fav List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move to Bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut           ( Ctrl + X )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy         (Ctrl + C )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste         (Ctrl + V)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Other Fav List</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogTexts</name>
    <message>
        <source>Enter a positive integer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter an integer between %1 and %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter no more than %1 characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add New Satellite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Satellite Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TP Edit - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TP New - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find Channel Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prev</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move to..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel Name :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video PID :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio PID :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PCR PID :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VIDEO CODEC:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AUDIO CODEC:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Provider :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parent Lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UnLock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Satellite Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LNB Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LNB Freq</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DiSEqC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>22Khz Tone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0/12 Switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LNB Power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SymbolRate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FEC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The character set %1 has no &quot;%2&quot;: the receiver would show &quot;?&quot; in its place. Change the name, or choose another character set under View &gt; Character Set.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arabic (Windows-1256)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baltic (Windows-1257)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Central European (Windows-1250)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chinese Simplified (GBK, 936)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chinese Traditional (Big5, 950)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cyrillic (Windows-1251)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greek (Windows-1253)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hebrew (Windows-1255)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Japanese (Shift-JIS, 932)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korean (949)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thai (Windows-874)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turkish (Windows-1254)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vietnamese (Windows-1258)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Western European (Windows-1252)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>Matched %1 channel; every channel matched.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matched %1 channels; every channel matched.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, ... (%2 more)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matched %1 channel; %2 not matched: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matched %1 channels; %2 not matched: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 channel of the order file is not in this database.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 channels of the order file are not in this database.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The favourite lists were taken over for the matched channels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 favourite entries did not fit: a favourite list holds at most 150 channels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>added %1, updated %2, unchanged %3, skipped as DVB-S2 %4, removed %5, kept because channels use them %6, did not fit %7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; duplicate rows collapsed %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; circular rows (right as V, left as H) %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imported transponders: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>&amp;Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillon shows the new language when it starts again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ListPrinting</name>
    <message>
        <source>the pages could not be drawn</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Lists</name>
    <message>
        <source>Satellite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TP Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freq</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FEC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fav Channel Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CAS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PCR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Satellite Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TV Channel List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radio Channel List</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainFrame</name>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Revert to Backup...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import Channel Order...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Compare With...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export P&amp;DF...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial &amp;Transfer...	Ctrl+T</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo	Ctrl+Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit	F2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete	Del</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Transponders...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to X	Ctrl+G</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move to X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search Channel Name	Ctrl+F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move to Top	Alt+Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move to Bottom	Alt+End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check Database...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Tunerdesk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Satellite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Transponder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export the database as CSV (one list) or JSON (every list)
Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load the backup kept by the first save over this file, as a change you can undo
Revert to Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put the channels in the order of a channel list exported as CSV or of another database
Import Channel Order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the channel lists
Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the pages the channel lists print on
Print Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the printed channel lists as a PDF file
Export PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo the last change
Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo the change undone last
Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the toolbar
Toggle ToolBar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle StatusBar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a new Satellite
New Satellite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Seleted Satellite
Edit Satellite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Selected Satellite(s)
Del Satellite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update the selected satellite&apos;s transponders from a satellites.xml or .ini transponder list
Import Transponders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a new Transponder
New Transponder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Selected Transponder
Edit Transponder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Selected Transponder(s)
Del Transponder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a new Channel
New Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Selected Channel
Edit Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Del Selected Channel(s)
Del Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to Channel By Number
Go to Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel Move to..
 Channel Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find Channel By Name
Find Channel By Name
Find Channel By Name
Find Channel By Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort the channel list, or the selected channels, by name, satellite or service id
Sort Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the selected channels to the top of the list
Move to Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the selected channels to the bottom of the list
Move to Bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the parental lock of the selected channels
Lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear the parental lock of the selected channels
Unlock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Exchageing Tool
 Serial Transfer Tool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check the database and fix what can be fixed safely
Check Database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show what differs between another database and the open one
Compare With</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Up	Alt+Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Down	Alt+Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the selected channels one row up
Move Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the selected channels one row down
Move Down</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>NO SUPPORT FOR OLD DataBase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This Satellite don&apos;t delete. %1 have %2 channel(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 channel(s) added to FAV %2; %3 did not fit: a favourite list holds at most 150 channels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 channel(s) already in FAV %2 were skipped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are only %1 channels in this list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This Transponder don&apos;t delete. It has %1 channel(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the %1 channel on %2?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the %1 channels on %2?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no channels on %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WARNNING</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Satellite Momery full.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Satellite Name Invalid!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Satellite!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Satellite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Satellite Error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select TP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory Full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Data! Check Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Data! Check SymbolRate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Data! Check FEC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Tp &amp; Satellite First!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry!, Channel Overflow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check Video PID!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check Audio PID!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check PCR PID!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ServiceName Invalid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Channel!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Channel!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search continued from the top of the list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search continued from the bottom of the list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channels are moved with Cut (Ctrl+X), then Paste (Ctrl+V) on the row they go before.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleted %1 channel. Ctrl+Z takes it back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleted %1 channels. Ctrl+Z takes it back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleted %1 favourite. Ctrl+Z takes it back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleted %1 favourites. Ctrl+Z takes it back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleted %1 satellite. Ctrl+Z takes it back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleted %1 satellites. Ctrl+Z takes it back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleted %1 transponder. Ctrl+Z takes it back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleted %1 transponders. Ctrl+Z takes it back.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Print</name>
    <message>
        <source>No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CAS</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Steps</name>
    <message>
        <source>Add Satellite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Satellite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Satellite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Satellites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Transponders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Favourite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Favourites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Favourite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Favourites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Favourite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Favourites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Satellite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Satellites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Revert to Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fix Database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Channel Order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Transponders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlock Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlock Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Transfer</name>
    <message>
        <source>Bluetooth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>built-in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>serial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SEND SATELLITE DATA...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SEND TPINFO DATA...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SEND CHANNEL LIST DATA...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SEND TV CHANNEL DATA...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SEND RADIO CHANNEL DATA...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SEND FAVOITE LIST...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SATELLITE DATA...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TRANSPONDER DATA...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CHANNEL LIST DATA...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TV CHANNEL...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RADIO CHANNEL...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FAVLITE LIST...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>satellites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>transponders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>channel order lists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TV channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>radio channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>favourites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial Connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PC -&gt; SetTopBox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SetTopBox -&gt; PC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DisConnect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Transfer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the receiver&apos;s database back to verify...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the database a second time to verify...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verified: the receiver holds what was sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verify failed: the receiver&apos;s %1 differ from what was sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verified: both reads agree.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verify failed: the two reads differ in the %1; nothing was taken over.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not verified: the line went away.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quillon::CLineupView</name>
    <message>
        <source>FAV %1 Channel List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quillon::CheckDatabaseDialog</name>
    <message>
        <source>can be fixed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to fix by hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check Database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2, %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No findings: the database is consistent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 findings, %2 of them can be fixed. Double-click a finding to select its row.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 change made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 changes made.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quillon::CompareWindow</name>
    <message>
        <source>Added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Renamed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare With %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare Again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Satellites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No differences between %1 and the open database.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 differences from %2 to the open database. Double-click a row to select it in the main window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not in the open database.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No longer in the open database; Compare Again shows it as it is now.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quillon::SortDialog</name>
    <message>
        <source>Sort Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Satellite, then frequency, then name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The whole list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only the selected channels, within their places</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort by:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quillon::TransponderImportDialog</name>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep: a channel uses it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep: %1 channels use it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip: DVB-S2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip: duplicate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip: no room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Transponders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 transponder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 transponders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove missing: the satellite&apos;s transponders the list lacks (those channels use stay)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Satellite:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Satellite of the &amp;list:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (circular %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>right</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
