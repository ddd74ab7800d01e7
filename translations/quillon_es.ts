<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AppMessages</name>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
    <message>
        <source>STB Files (*.cdb)</source>
        <translation>Archivos del receptor (*.cdb)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Exportar a PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The channel lists could not be printed: the printer did not start.</source>
        <translation>No se pudieron imprimir las listas de canales: la impresora no se inició.</translation>
    </message>
    <message>
        <source>Failed to write the PDF file %1: %2</source>
        <translation>No se pudo escribir el archivo PDF %1: %2</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Import Channel Order</source>
        <translation>Importar orden de canales</translation>
    </message>
    <message>
        <source>Channel Orders (*.csv *.cdb)</source>
        <translation>Órdenes de canales (*.csv *.cdb)</translation>
    </message>
    <message>
        <source>Failed to export the database.</source>
        <translation>No se pudo exportar la base de datos.</translation>
    </message>
    <message>
        <source>Cannot take a channel order from &apos;%1&apos;: %2.</source>
        <translation>No se puede tomar el orden de canales de «%1»: %2.</translation>
    </message>
    <message>
        <source>Compare With</source>
        <translation>Comparar con</translation>
    </message>
    <message>
        <source>Cannot compare with &apos;%1&apos;: %2.</source>
        <translation>No se puede comparar con «%1»: %2.</translation>
    </message>
    <message>
        <source>Compare the received database with the one that was open before the download?</source>
        <translation>¿Comparar la base de datos recibida con la que estaba abierta antes de la descarga?</translation>
    </message>
    <message>
        <source>the database before the download</source>
        <translation>la base de datos anterior a la descarga</translation>
    </message>
    <message>
        <source>Import Transponders</source>
        <translation>Importar transpondedores</translation>
    </message>
    <message>
        <source>Transponder Lists (*.xml *.ini)</source>
        <translation>Listas de transpondedores (*.xml *.ini)</translation>
    </message>
    <message>
        <source>Cannot read a transponder list from &apos;%1&apos;: %2.</source>
        <translation>No se puede leer una lista de transpondedores de «%1»: %2.</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>¿Guardar los cambios en %1?</translation>
    </message>
    <message>
        <source>Discard the changes and reload %1?</source>
        <translation>¿Descartar los cambios y volver a cargar %1?</translation>
    </message>
    <message>
        <source>Failed to open document.</source>
        <translation>No se pudo abrir el documento.</translation>
    </message>
    <message>
        <source>Failed to save document.</source>
        <translation>No se pudo guardar el documento.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a channel database.</source>
        <translation>«%1» no es una base de datos de canales.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is shorter than a channel database: the last %2 bytes are missing and read as erased.</source>
        <translation>«%1» es más corto que una base de datos de canales: faltan los últimos %2 bytes y se leen como borrados.</translation>
    </message>
    <message>
        <source>The %1 channel list&apos;s count is damaged; Channel &gt; Check Database can recover %2 channels.</source>
        <translation>El contador de la lista de canales de %1 está dañado; Canal &gt; Comprobar base de datos puede recuperar %2 canales.</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>MAYÚS</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation>DESPL</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Archivo reciente</translation>
    </message>
    <message>
        <source>About Tunerdesk</source>
        <translation>Acerca de Tunerdesk</translation>
    </message>
    <message>
        <source>Quillon Tools Version 2.1</source>
        <translation>Quillon Tools versión 2.1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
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
        <translation>JSON, todas las listas (*.json)</translation>
    </message>
    <message>
        <source>CSV, TV channels (*.csv)</source>
        <translation>CSV, canales de TV (*.csv)</translation>
    </message>
    <message>
        <source>CSV, radio channels (*.csv)</source>
        <translation>CSV, canales de radio (*.csv)</translation>
    </message>
    <message>
        <source>CSV, favourite lists (*.csv)</source>
        <translation>CSV, listas de favoritos (*.csv)</translation>
    </message>
    <message>
        <source>CSV, satellites (*.csv)</source>
        <translation>CSV, satélites (*.csv)</translation>
    </message>
    <message>
        <source>CSV, transponders (*.csv)</source>
        <translation>CSV, transpondedores (*.csv)</translation>
    </message>
    <message>
        <source>satellites.xml, satellites and transponders (*.xml)</source>
        <translation>satellites.xml, satélites y transpondedores (*.xml)</translation>
    </message>
    <message>
        <source>The file it replaces could not be kept as a backup: %1</source>
        <translation>No se pudo conservar como copia de seguridad el archivo que se reemplaza: %1</translation>
    </message>
    <message>
        <source>%1: not a regular file</source>
        <translation>%1: no es un archivo normal</translation>
    </message>
    <message>
        <source>&amp;Character Set</source>
        <translation>Juego de &amp;caracteres</translation>
    </message>
    <message>
        <source>&amp;Automatic (from the language)</source>
        <translation>&amp;Automático (según el idioma)</translation>
    </message>
    <message>
        <source>Read and write satellite names in the character set of your language: %1</source>
        <translation>Leer y escribir los nombres de satélites en el juego de caracteres de su idioma: %1</translation>
    </message>
    <message>
        <source>Read and write satellite names in this character set</source>
        <translation>Leer y escribir los nombres de satélites en este juego de caracteres</translation>
    </message>
    <message>
        <source>Take From Another Database</source>
        <translation>Tomar de otra base de datos</translation>
    </message>
    <message>
        <source>Cannot take channels from &apos;%1&apos;: %2.</source>
        <translation>No se pueden tomar canales de «%1»: %2.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; was shorter than a channel database: its last %2 bytes were read as erased. Uploading it replaces the receiver&apos;s %3 with erased data. Upload it anyway?</source>
        <translation>«%1» era más corto que una base de datos de canales: sus últimos %2 bytes se leyeron como borrados. Enviarlo sustituye los datos de %3 del receptor por datos borrados. ¿Enviarlo de todos modos?</translation>
    </message>
    <message>
        <source>HD Tunerdesk Editor</source>
        <translation>Editor HD Tunerdesk</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Se guardó %1</translation>
    </message>
    <message>
        <source>Reverted to %1</source>
        <translation>Se volvió a %1</translation>
    </message>
    <message>
        <source>Imported the channel order of %1</source>
        <translation>Se importó el orden de canales de %1</translation>
    </message>
    <message>
        <source>Check Database...</source>
        <translation>Comprobar base de datos...</translation>
    </message>
</context>
<context>
    <name>ChannelReport</name>
    <message>
        <source>1 channel</source>
        <translation>1 canal</translation>
    </message>
    <message>
        <source>%1 channels</source>
        <translation>%1 canales</translation>
    </message>
    <message>
        <source>%1 (continued)</source>
        <translation>%1 (continuación)</translation>
    </message>
    <message>
        <source>No channels</source>
        <translation>Sin canales</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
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
        <translation>%1 (registro %2) &quot;%3&quot;</translation>
    </message>
    <message>
        <source>Satellite %1 &quot;%2&quot;</source>
        <translation>Satélite %1 &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Transponder %1 (%2 %3, satellite id %4)</source>
        <translation>Transpondedor %1 (%2 %3, ID de satélite %4)</translation>
    </message>
    <message>
        <source>transponder %1 (%2 %3, satellite id %4)</source>
        <translation>transpondedor %1 (%2 %3, ID de satélite %4)</translation>
    </message>
    <message>
        <source>Favourite list %1 &quot;%2&quot;</source>
        <translation>Lista de favoritos %1 &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1 record %2 (outside the table)</source>
        <translation>%1 (registro %2, fuera de la tabla)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>its satellite lists 200 transponders already</source>
        <translation>su satélite ya incluye 200 transpondedores</translation>
    </message>
    <message>
        <source>its satellite id is above 127</source>
        <translation>el ID de su satélite es mayor que 127</translation>
    </message>
    <message>
        <source>no satellite has its id and the satellite table is full</source>
        <translation>ningún satélite tiene su ID y la tabla de satélites está llena</translation>
    </message>
    <message>
        <source>the satellite added for its id lists 200 transponders already</source>
        <translation>el satélite añadido para su ID ya incluye 200 transpondedores</translation>
    </message>
    <message>
        <source>Duplicate channels</source>
        <translation>Canales duplicados</translation>
    </message>
    <message>
        <source>Order-list entries outside the table</source>
        <translation>Entradas de lista de orden fuera de la tabla</translation>
    </message>
    <message>
        <source>Order-list entries at free records</source>
        <translation>Entradas de lista de orden en registros libres</translation>
    </message>
    <message>
        <source>Order-list entries repeating a record</source>
        <translation>Entradas de lista de orden que repiten un registro</translation>
    </message>
    <message>
        <source>Channels no order list shows</source>
        <translation>Canales que no aparecen en ninguna lista de orden</translation>
    </message>
    <message>
        <source>Channels on a transponder outside the table</source>
        <translation>Canales en un transpondedor fuera de la tabla</translation>
    </message>
    <message>
        <source>Channels on a free transponder</source>
        <translation>Canales en un transpondedor libre</translation>
    </message>
    <message>
        <source>Channels whose transponder names no satellite</source>
        <translation>Canales cuyo transpondedor no corresponde a ningún satélite</translation>
    </message>
    <message>
        <source>Transponders in use that no satellite lists</source>
        <translation>Transpondedores en uso que ningún satélite incluye</translation>
    </message>
    <message>
        <source>Transponders in use that no satellite lists or can take</source>
        <translation>Transpondedores en uso que ningún satélite incluye ni puede admitir</translation>
    </message>
    <message>
        <source>Satellites listing more than 200 transponders</source>
        <translation>Satélites que incluyen más de 200 transpondedores</translation>
    </message>
    <message>
        <source>Satellites listing a transponder outside the table</source>
        <translation>Satélites que incluyen un transpondedor fuera de la tabla</translation>
    </message>
    <message>
        <source>Satellites listing a free transponder</source>
        <translation>Satélites que incluyen un transpondedor libre</translation>
    </message>
    <message>
        <source>Transponders listed more than once</source>
        <translation>Transpondedores incluidos más de una vez</translation>
    </message>
    <message>
        <source>Transponders no channel uses</source>
        <translation>Transpondedores que ningún canal usa</translation>
    </message>
    <message>
        <source>Duplicate satellite ids</source>
        <translation>ID de satélite duplicados</translation>
    </message>
    <message>
        <source>Satellite ids above 127</source>
        <translation>ID de satélite mayores que 127</translation>
    </message>
    <message>
        <source>Satellite id flags that disagree with the table</source>
        <translation>Indicadores de ID de satélite que no coinciden con la tabla</translation>
    </message>
    <message>
        <source>Stored satellite CRC</source>
        <translation>CRC de satélites almacenado</translation>
    </message>
    <message>
        <source>Favourites no order list shows</source>
        <translation>Favoritos que no aparecen en ninguna lista de orden</translation>
    </message>
    <message>
        <source>Favourites repeated in a list</source>
        <translation>Favoritos repetidos en una lista</translation>
    </message>
    <message>
        <source>Favourite bits that disagree with the lists</source>
        <translation>Bits de favoritos que no coinciden con las listas</translation>
    </message>
    <message>
        <source>Counts the load set to 0</source>
        <translation>Contadores puestos a 0 al cargar</translation>
    </message>
    <message>
        <source>Favourite entries the load replaced</source>
        <translation>Entradas de favoritos sustituidas al cargar</translation>
    </message>
    <message>
        <source>%1 %2: record %3 is outside the %4 table (%5 records)</source>
        <translation>%1 %2: el registro %3 está fuera de la tabla de %4 (%5 registros)</translation>
    </message>
    <message>
        <source>%1 %2: record %3 is already channel %4</source>
        <translation>%1 %2: el registro %3 ya es el canal %4</translation>
    </message>
    <message>
        <source>%1 %2: record %3 is a free slot</source>
        <translation>%1 %2: el registro %3 es una posición libre</translation>
    </message>
    <message>
        <source>%1 is in use, but no order list shows it</source>
        <translation>%1 está en uso, pero ninguna lista de orden lo muestra</translation>
    </message>
    <message>
        <source>%1: transponder %2 is outside the table</source>
        <translation>%1: el transpondedor %2 está fuera de la tabla</translation>
    </message>
    <message>
        <source>%1: transponder %2 is a free slot</source>
        <translation>%1: el transpondedor %2 es una posición libre</translation>
    </message>
    <message>
        <source>%1: %2 names no satellite</source>
        <translation>%1: %2 no corresponde a ningún satélite</translation>
    </message>
    <message>
        <source>%1: the same channel as %2 (%3, service id %4)</source>
        <translation>%1: el mismo canal que %2 (%3, ID de servicio %4)</translation>
    </message>
    <message>
        <source>%1: id %2 is above 127</source>
        <translation>%1: el ID %2 es mayor que 127</translation>
    </message>
    <message>
        <source>%1: id %2 is also the id of %3</source>
        <translation>%1: el ID %2 es también el ID de %3</translation>
    </message>
    <message>
        <source>%1: lists %2 transponders, more than 200</source>
        <translation>%1: incluye %2 transpondedores, más de 200</translation>
    </message>
    <message>
        <source>%1, transponder row %2: index %3 is outside the table</source>
        <translation>%1, fila de transpondedor %2: el índice %3 está fuera de la tabla</translation>
    </message>
    <message>
        <source>%1, transponder row %2: slot %3 is free</source>
        <translation>%1, fila de transpondedor %2: la posición %3 está libre</translation>
    </message>
    <message>
        <source>%1, transponder row %2: %3 is already row %4</source>
        <translation>%1, fila de transpondedor %2: %3 ya es la fila %4</translation>
    </message>
    <message>
        <source>%1, transponder row %2: %3 is listed by %4</source>
        <translation>%1, fila de transpondedor %2: %3 está incluido en %4</translation>
    </message>
    <message>
        <source>%1 is in use by channels, but no satellite lists it, and %2</source>
        <translation>%1 está en uso por canales, pero ningún satélite lo incluye, y %2</translation>
    </message>
    <message>
        <source>%1 is in use, but no satellite lists it%2</source>
        <translation>%1 está en uso, pero ningún satélite lo incluye%2</translation>
    </message>
    <message>
        <source>; no channel uses it</source>
        <translation>; ningún canal lo usa</translation>
    </message>
    <message>
        <source>%1, transponder row %2: %3 carries no channel</source>
        <translation>%1, fila de transpondedor %2: %3 no lleva ningún canal</translation>
    </message>
    <message>
        <source>Satellite id %1 is marked as taken, but no satellite has it</source>
        <translation>El ID de satélite %1 está marcado como ocupado, pero ningún satélite lo tiene</translation>
    </message>
    <message>
        <source>Satellite id %1 is marked as free, but %2 has it</source>
        <translation>El ID de satélite %1 está marcado como libre, pero %2 lo tiene</translation>
    </message>
    <message>
        <source>%1, entry %2: %3 names no channel</source>
        <translation>%1, entrada %2: %3 no corresponde a ningún canal</translation>
    </message>
    <message>
        <source>%1, entry %2: %3 is already entry %4</source>
        <translation>%1, entrada %2: %3 ya es la entrada %4</translation>
    </message>
    <message>
        <source>%1: its favourite bits name lists %2, but the lists that hold it are %3</source>
        <translation>%1: sus bits de favoritos indican las listas %2, pero las listas que lo contienen son %3</translation>
    </message>
    <message>
        <source>The satellite table has no marker (0x%1 0x%2 instead of 0xA5 0xA5)</source>
        <translation>La tabla de satélites no tiene marcador (0x%1 0x%2 en lugar de 0xA5 0xA5)</translation>
    </message>
    <message>
        <source>The stored satellite CRC 0x%1 does not match the table (0x%2)</source>
        <translation>El CRC de satélites almacenado 0x%1 no coincide con la tabla (0x%2)</translation>
    </message>
    <message>
        <source>The %1 order list&apos;s count %2 is outside 0 to %3; it was loaded as 0</source>
        <translation>El contador %2 de la lista de orden de %1 está fuera del intervalo de 0 a %3; se cargó como 0</translation>
    </message>
    <message>
        <source>%1: its count %2 is outside 0 to 150; it was loaded as 0</source>
        <translation>%1: su contador %2 está fuera del intervalo de 0 a 150; se cargó como 0</translation>
    </message>
    <message>
        <source>%1, entry %2: %3; it was loaded as TV record 0</source>
        <translation>%1, entrada %2: %3; se cargó como registro de TV 0</translation>
    </message>
    <message>
        <source>%1: entry %2 removed (0x%3 was outside its table)</source>
        <translation>%1: entrada %2 eliminada (0x%3 estaba fuera de su tabla)</translation>
    </message>
    <message>
        <source>%1: entry %2 (0x%3, outside its table) accepted as loaded</source>
        <translation>%1: entrada %2 (0x%3, fuera de su tabla) aceptada tal como se cargó</translation>
    </message>
    <message>
        <source>The %1 order list&apos;s count %2 is written as %3, the channels it now lists</source>
        <translation>El contador %2 de la lista de orden de %1 se escribe como %3, los canales que incluye ahora</translation>
    </message>
    <message>
        <source>%1: count %2 is written as %3, the entries it now holds</source>
        <translation>%1: el contador %2 se escribe como %3, las entradas que contiene ahora</translation>
    </message>
    <message>
        <source>The satellite CRC is written anew (0x%1)</source>
        <translation>El CRC de satélites se escribe de nuevo (0x%1)</translation>
    </message>
    <message>
        <source>%1: transponder count %2 cut to 200</source>
        <translation>%1: número de transpondedores %2 reducido a 200</translation>
    </message>
    <message>
        <source>outside the table</source>
        <translation>fuera de la tabla</translation>
    </message>
    <message>
        <source>a free slot</source>
        <translation>una posición libre</translation>
    </message>
    <message>
        <source>listed elsewhere</source>
        <translation>incluido en otro lugar</translation>
    </message>
    <message>
        <source>%1: transponder row %2 (index %3, %4) removed</source>
        <translation>%1: fila de transpondedor %2 (índice %3, %4) eliminada</translation>
    </message>
    <message>
        <source>%1: released; no channel uses it</source>
        <translation>%1: liberado; ningún canal lo usa</translation>
    </message>
    <message>
        <source>%1: listed again under %2, whose id it carries</source>
        <translation>%1: incluido de nuevo en %2, cuyo ID lleva</translation>
    </message>
    <message>
        <source>%1 added for satellite id %2, which transponders in use carry</source>
        <translation>%1 añadido para el ID de satélite %2, que llevan transpondedores en uso</translation>
    </message>
    <message>
        <source>%1: listed under %2</source>
        <translation>%1: incluido en %2</translation>
    </message>
    <message>
        <source>%1 listed again %2</source>
        <translation>%1 incluido de nuevo %2</translation>
    </message>
    <message>
        <source>from past the list&apos;s count</source>
        <translation>desde más allá del contador de la lista</translation>
    </message>
    <message>
        <source>at the end of its list</source>
        <translation>al final de su lista</translation>
    </message>
    <message>
        <source>already listed</source>
        <translation>ya incluido</translation>
    </message>
    <message>
        <source>%1 %2: entry removed (record %3, %4)</source>
        <translation>%1 %2: entrada eliminada (registro %3, %4)</translation>
    </message>
    <message>
        <source>%1 removed, a duplicate of %2%3</source>
        <translation>%1 eliminado, duplicado de %2%3</translation>
    </message>
    <message>
        <source> (favourite lists %1 now hold it)</source>
        <translation> (ahora lo contienen las listas de favoritos %1)</translation>
    </message>
    <message>
        <source>no channel</source>
        <translation>ningún canal</translation>
    </message>
    <message>
        <source>already in the list</source>
        <translation>ya está en la lista</translation>
    </message>
    <message>
        <source>%1: entry %2 (%3, %4) removed</source>
        <translation>%1: entrada %2 (%3, %4) eliminada</translation>
    </message>
    <message>
        <source>%1: favourite bits set to lists %2 (were %3)</source>
        <translation>%1: bits de favoritos ajustados a las listas %2 (antes %3)</translation>
    </message>
    <message>
        <source>Satellite id %1 marked as %2</source>
        <translation>ID de satélite %1 marcado como %2</translation>
    </message>
    <message>
        <source>taken</source>
        <translation>ocupado</translation>
    </message>
    <message>
        <source>free</source>
        <translation>libre</translation>
    </message>
    <message>
        <source>Channels of the same service (Channel &gt; Find Duplicates)</source>
        <translation>Canales del mismo servicio (Canal &gt; Buscar duplicados)</translation>
    </message>
    <message>
        <source>%1: the same service as %2 (%3, service id %4)</source>
        <translation>%1: el mismo servicio que %2 (%3, ID de servicio %4)</translation>
    </message>
</context>
<context>
    <name>CodePage</name>
    <message>
        <source>unknown code page &apos;%1&apos;</source>
        <translation>página de códigos desconocida «%1»</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a code page in which ASCII is itself; use a single- or double-byte code page (such as CP1252, CP1251 or CP932) or UTF-8</source>
        <translation>«%1» no es una página de códigos en la que ASCII se represente a sí mismo; use una página de códigos de uno o dos bytes (como CP1252, CP1251 o CP932) o UTF-8</translation>
    </message>
    <message>
        <source>QUILLON_CODEPAGE: %1; satellite names use the code page of the language, %2</source>
        <translation>QUILLON_CODEPAGE: %1; los nombres de satélites usan la página de códigos del idioma, %2</translation>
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
        <translation>%1 (registro %2)</translation>
    </message>
    <message>
        <source>record %1</source>
        <translation>registro %1</translation>
    </message>
    <message>
        <source>renamed from &apos;%1&apos;</source>
        <translation>renombrado, antes «%1»</translation>
    </message>
    <message>
        <source>%1 added at %2</source>
        <translation>%1 añadido en %2</translation>
    </message>
    <message>
        <source>%1 added</source>
        <translation>%1 añadido</translation>
    </message>
    <message>
        <source>%1 removed from %2</source>
        <translation>%1 eliminado de %2</translation>
    </message>
    <message>
        <source>%1 removed</source>
        <translation>%1 eliminado</translation>
    </message>
    <message>
        <source>%1 moved from %2 to %3</source>
        <translation>%1 movido de %2 a %3</translation>
    </message>
    <message>
        <source>%1 changed: %2</source>
        <translation>%1 modificado: %2</translation>
    </message>
</context>
<context>
    <name>ContextMenus</name>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Delete Channels on This Satellite</source>
        <translation>Eliminar los canales de este satélite</translation>
    </message>
    <message>
        <source>Delete Channels on This Transponder</source>
        <translation>Eliminar los canales de este transpondedor</translation>
    </message>
    <message>
        <source>Cut             ( Ctrl + X )</source>
        <translation>Cortar (Ctrl+X)</translation>
    </message>
    <message>
        <source>Copy           (Ctrl + C )</source>
        <translation>Copiar (Ctrl+C)</translation>
    </message>
    <message>
        <source>Paste          (Ctrl + V)</source>
        <translation>Pegar (Ctrl+V)</translation>
    </message>
    <message>
        <source>Go to X</source>
        <translation>Ir a X</translation>
    </message>
    <message>
        <source>Move to X</source>
        <translation>Mover a X</translation>
    </message>
    <message>
        <source>Search Channel Name</source>
        <translation>Buscar nombre de canal</translation>
    </message>
    <message>
        <source>Add to Fav List</source>
        <translation>Añadir a lista de favoritos</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>Mover al principio</translation>
    </message>
    <message>
        <source>Move to Bottom</source>
        <translation>Mover al final</translation>
    </message>
    <message>
        <source>Sort...</source>
        <translation>Ordenar...</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Bloquear</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Desbloquear</translation>
    </message>
    <message>
        <source>Cut           ( Ctrl + X )</source>
        <translation>Cortar (Ctrl+X)</translation>
    </message>
    <message>
        <source>Copy         (Ctrl + C )</source>
        <translation>Copiar (Ctrl+C)</translation>
    </message>
    <message>
        <source>Paste         (Ctrl + V)</source>
        <translation>Pegar (Ctrl+V)</translation>
    </message>
    <message>
        <source>View Other Fav List</source>
        <translation>Ver otra lista de favoritos</translation>
    </message>
    <message>
        <source>Edit the current row</source>
        <translation>Editar la fila actual</translation>
    </message>
    <message>
        <source>Delete the selected rows</source>
        <translation>Eliminar las filas seleccionadas</translation>
    </message>
    <message>
        <source>Copy the selected rows</source>
        <translation>Copiar las filas seleccionadas</translation>
    </message>
    <message>
        <source>Cut the selected rows, to paste them elsewhere</source>
        <translation>Cortar las filas seleccionadas para pegarlas en otro lugar</translation>
    </message>
    <message>
        <source>Paste the rows cut or copied</source>
        <translation>Pegar las filas cortadas o copiadas</translation>
    </message>
    <message>
        <source>Cancel a cut</source>
        <translation>Cancelar un corte</translation>
    </message>
    <message>
        <source>Move the selected rows one row up</source>
        <translation>Mover las filas seleccionadas una fila hacia arriba</translation>
    </message>
    <message>
        <source>Move the selected rows one row down</source>
        <translation>Mover las filas seleccionadas una fila hacia abajo</translation>
    </message>
    <message>
        <source>Move the selected rows to the top</source>
        <translation>Mover las filas seleccionadas al principio</translation>
    </message>
    <message>
        <source>Move the selected rows to the bottom</source>
        <translation>Mover las filas seleccionadas al final</translation>
    </message>
</context>
<context>
    <name>DialogTexts</name>
    <message>
        <source>Enter a positive integer.</source>
        <translation>Introduzca un número entero positivo.</translation>
    </message>
    <message>
        <source>Enter an integer between %1 and %2.</source>
        <translation>Introduzca un número entero entre %1 y %2.</translation>
    </message>
    <message>
        <source>Enter no more than %1 characters.</source>
        <translation>Introduzca como máximo %1 caracteres.</translation>
    </message>
    <message>
        <source>Edit Channel</source>
        <translation>Editar canal</translation>
    </message>
    <message>
        <source>Add New Satellite</source>
        <translation>Añadir satélite</translation>
    </message>
    <message>
        <source>Satellite Edit</source>
        <translation>Editar satélite</translation>
    </message>
    <message>
        <source>TP Edit - %1</source>
        <translation>Editar transpondedor - %1</translation>
    </message>
    <message>
        <source>TP New - %1</source>
        <translation>Nuevo transpondedor - %1</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Find Channel Name</source>
        <translation>Buscar nombre de canal</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Prev</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Go to Line</source>
        <translation>Ir a la línea</translation>
    </message>
    <message>
        <source>Go to..</source>
        <translation>Ir a...</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Ir</translation>
    </message>
    <message>
        <source>Channel Move</source>
        <translation>Mover canal</translation>
    </message>
    <message>
        <source>Move to..</source>
        <translation>Mover a...</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Channel Name :</source>
        <translation>Nombre del canal:</translation>
    </message>
    <message>
        <source>Video PID :</source>
        <translation>PID de vídeo:</translation>
    </message>
    <message>
        <source>Audio PID :</source>
        <translation>PID de audio:</translation>
    </message>
    <message>
        <source>PCR PID :</source>
        <translation>PID PCR:</translation>
    </message>
    <message>
        <source>VIDEO CODEC:</source>
        <translation>Códec de vídeo:</translation>
    </message>
    <message>
        <source>AUDIO CODEC:</source>
        <translation>Códec de audio:</translation>
    </message>
    <message>
        <source>Service ID:</source>
        <translation>ID de servicio:</translation>
    </message>
    <message>
        <source>Provider :</source>
        <translation>Proveedor:</translation>
    </message>
    <message>
        <source>Parent Lock</source>
        <translation>Control parental</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Bloquear</translation>
    </message>
    <message>
        <source>UnLock</source>
        <translation>Desbloquear</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Satellite Name</source>
        <translation>Nombre del satélite</translation>
    </message>
    <message>
        <source>LNB Type</source>
        <translation>Tipo de LNB</translation>
    </message>
    <message>
        <source>LNB Freq</source>
        <translation>Frec. LNB</translation>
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
        <translation>Conmutador 0/12 V</translation>
    </message>
    <message>
        <source>LNB Power</source>
        <translation>Alimentación LNB</translation>
    </message>
    <message>
        <source>Search Mode</source>
        <translation>Modo de búsqueda</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>SymbolRate</source>
        <translation>Tasa de símbolos</translation>
    </message>
    <message>
        <source>Polar</source>
        <translation>Polarización</translation>
    </message>
    <message>
        <source>FEC</source>
        <translation>FEC</translation>
    </message>
    <message>
        <source>The character set %1 has no &quot;%2&quot;: the receiver would show &quot;?&quot; in its place. Change the name, or choose another character set under View &gt; Character Set.</source>
        <translation>El juego de caracteres %1 no contiene «%2»: el receptor mostraría «?» en su lugar. Cambie el nombre o elija otro juego de caracteres en Ver &gt; Juego de caracteres.</translation>
    </message>
    <message>
        <source>Arabic (Windows-1256)</source>
        <translation>Árabe (Windows-1256)</translation>
    </message>
    <message>
        <source>Baltic (Windows-1257)</source>
        <translation>Báltico (Windows-1257)</translation>
    </message>
    <message>
        <source>Central European (Windows-1250)</source>
        <translation>Centroeuropeo (Windows-1250)</translation>
    </message>
    <message>
        <source>Chinese Simplified (GBK, 936)</source>
        <translation>Chino simplificado (GBK, 936)</translation>
    </message>
    <message>
        <source>Chinese Traditional (Big5, 950)</source>
        <translation>Chino tradicional (Big5, 950)</translation>
    </message>
    <message>
        <source>Cyrillic (Windows-1251)</source>
        <translation>Cirílico (Windows-1251)</translation>
    </message>
    <message>
        <source>Greek (Windows-1253)</source>
        <translation>Griego (Windows-1253)</translation>
    </message>
    <message>
        <source>Hebrew (Windows-1255)</source>
        <translation>Hebreo (Windows-1255)</translation>
    </message>
    <message>
        <source>Japanese (Shift-JIS, 932)</source>
        <translation>Japonés (Shift-JIS, 932)</translation>
    </message>
    <message>
        <source>Korean (949)</source>
        <translation>Coreano (949)</translation>
    </message>
    <message>
        <source>Thai (Windows-874)</source>
        <translation>Tailandés (Windows-874)</translation>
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
        <translation>Europeo occidental (Windows-1252)</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>APAGADO</translation>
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
        <translation>ESTÁNDAR</translation>
    </message>
    <message>
        <source>UNIVERSAL</source>
        <translation>UNIVERSAL</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ENCENDIDO</translation>
    </message>
</context>
<context>
    <name>Duplicates</name>
    <message>
        <source>The same service</source>
        <translation>El mismo servicio</translation>
    </message>
    <message>
        <source>The same name</source>
        <translation>El mismo nombre</translation>
    </message>
    <message>
        <source>SD and HD versions</source>
        <translation>Versiones SD y HD</translation>
    </message>
</context>
<context>
    <name>HistoryMessages</name>
    <message>
        <source>The transfer succeeded, but the receiver&apos;s history could not be kept: %1</source>
        <translation>La transferencia se realizó correctamente, pero no se pudo conservar el historial del receptor: %1</translation>
    </message>
    <message>
        <source>At its latest download the receiver held %1 TV and %2 radio channels; this upload sends %3 TV and %4 radio channels and replaces them. Upload anyway?</source>
        <translation>En su última descarga, el receptor tenía %1 canales de TV y %2 de radio; este envío manda %3 canales de TV y %4 de radio y los sustituye. ¿Enviar de todos modos?</translation>
    </message>
    <message>
        <source>Restore your lists from the upload of %1?</source>
        <translation>¿Restaurar sus listas a partir del envío del %1?</translation>
    </message>
    <message>
        <source>Delete the download of %1 from the receiver&apos;s history?</source>
        <translation>¿Eliminar la descarga del %1 del historial del receptor?</translation>
    </message>
    <message>
        <source>Delete the upload of %1 from the receiver&apos;s history?</source>
        <translation>¿Eliminar el envío del %1 del historial del receptor?</translation>
    </message>
    <message>
        <source>the download of %1</source>
        <translation>la descarga del %1</translation>
    </message>
    <message>
        <source>the upload of %1</source>
        <translation>el envío del %1</translation>
    </message>
    <message>
        <source>Cannot read the snapshot &apos;%1&apos;: %2</source>
        <translation>No se puede leer la instantánea «%1»: %2</translation>
    </message>
    <message>
        <source>The receiver&apos;s history could not be changed: %1</source>
        <translation>No se pudo modificar el historial del receptor: %1</translation>
    </message>
    <message>
        <source>Failed to write &apos;%1&apos;: %2</source>
        <translation>No se pudo escribir «%1»: %2</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>Matched %1 channel; every channel matched.</source>
        <translation>%1 canal emparejado; todos los canales coinciden.</translation>
    </message>
    <message>
        <source>Matched %1 channels; every channel matched.</source>
        <translation>%1 canales emparejados; todos los canales coinciden.</translation>
    </message>
    <message>
        <source>%1, ... (%2 more)</source>
        <translation>%1, ... (%2 más)</translation>
    </message>
    <message>
        <source>Matched %1 channel; %2 not matched: %3.</source>
        <translation>%1 canal emparejado; %2 sin coincidencia: %3.</translation>
    </message>
    <message>
        <source>Matched %1 channels; %2 not matched: %3.</source>
        <translation>%1 canales emparejados; %2 sin coincidencia: %3.</translation>
    </message>
    <message>
        <source>%1 channel of the order file is not in this database.</source>
        <translation>%1 canal del archivo de orden no está en esta base de datos.</translation>
    </message>
    <message>
        <source>%1 channels of the order file are not in this database.</source>
        <translation>%1 canales del archivo de orden no están en esta base de datos.</translation>
    </message>
    <message>
        <source>The favourite lists were taken over for the matched channels.</source>
        <translation>Se tomaron las listas de favoritos para los canales emparejados.</translation>
    </message>
    <message>
        <source>%1 favourite entries did not fit: a favourite list holds at most 150 channels.</source>
        <translation>%1 entradas de favoritos no cupieron: una lista de favoritos admite como máximo 150 canales.</translation>
    </message>
    <message>
        <source>; duplicate rows collapsed %1</source>
        <translation>; filas duplicadas fusionadas %1</translation>
    </message>
    <message>
        <source>; circular rows (right as V, left as H) %1</source>
        <translation>; filas circulares (derecha como V, izquierda como H) %1</translation>
    </message>
    <message>
        <source>Imported transponders: %1</source>
        <translation>Transpondedores importados: %1</translation>
    </message>
    <message>
        <source>the transponder table is full: %1 of %2</source>
        <translation>la tabla de transpondedores está llena: %1 de %2</translation>
    </message>
    <message>
        <source>%1; %2 transponder no channel uses can be released with Transponder &gt; Remove Unused... or quillon-tool fix IN OUT --release-unused</source>
        <translation>%1; %2 transpondedor que ningún canal usa se puede liberar con Transpondedor &gt; Eliminar no usados... o quillon-tool fix IN OUT --release-unused</translation>
    </message>
    <message>
        <source>%1; %2 transponders no channel uses can be released with Transponder &gt; Remove Unused... or quillon-tool fix IN OUT --release-unused</source>
        <translation>%1; %2 transpondedores que ningún canal usa se pueden liberar con Transpondedor &gt; Eliminar no usados... o quillon-tool fix IN OUT --release-unused</translation>
    </message>
    <message>
        <source>added %1, updated %2, unchanged %3, skipped as DVB-S2 or out of range %4, skipped for unknown FEC %5, removed %6, kept because channels use them %7, did not fit %8</source>
        <translation>añadidos %1, actualizados %2, sin cambios %3, omitidos por DVB-S2 o fuera de rango %4, omitidos por FEC desconocido %5, eliminados %6, conservados porque los usan canales %7, no cupieron %8</translation>
    </message>
    <message>
        <source>; unreadable rows skipped %1</source>
        <translation>; filas ilegibles omitidas %1</translation>
    </message>
    <message>
        <source>line %1: the satellite &quot;%2&quot; has no transponder the receiver can use (DVB-S, 1 to 65000 MHz, 1 to 45000 kS/s, a known FEC)</source>
        <translation>línea %1: el satélite «%2» no tiene ningún transpondedor que el receptor pueda usar (DVB-S, de 1 a 65000 MHz, de 1 a 45000 kS/s, un FEC conocido)</translation>
    </message>
    <message>
        <source>%1 channel of the order file is not in this database: %2.</source>
        <translation>%1 canal del archivo de orden no está en esta base de datos: %2.</translation>
    </message>
    <message>
        <source>%1 channels of the order file are not in this database: %2.</source>
        <translation>%1 canales del archivo de orden no están en esta base de datos: %2.</translation>
    </message>
    <message>
        <source>Restored your lists: %1 matched, %2 new, %3 gone.</source>
        <translation>Listas restauradas: %1 emparejados, %2 nuevos, %3 desaparecidos.</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>Quillon shows the new language when it starts again.</source>
        <translation>Quillon mostrará el nuevo idioma la próxima vez que se inicie.</translation>
    </message>
</context>
<context>
    <name>ListPrinting</name>
    <message>
        <source>the pages could not be drawn</source>
        <translation>no se pudieron dibujar las páginas</translation>
    </message>
</context>
<context>
    <name>Lists</name>
    <message>
        <source>Satellite</source>
        <translation>Satélite</translation>
    </message>
    <message>
        <source>TP Count</source>
        <translation>N.º de TP</translation>
    </message>
    <message>
        <source>Freq</source>
        <translation>Frec.</translation>
    </message>
    <message>
        <source>Polar</source>
        <translation>Polar.</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Tasa símb.</translation>
    </message>
    <message>
        <source>FEC</source>
        <translation>FEC</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Fav Channel Name</source>
        <translation>Nombre del canal favorito</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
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
        <translation>Nombre del satélite</translation>
    </message>
    <message>
        <source>TP</source>
        <translation>TP</translation>
    </message>
    <message>
        <source>TV Channel List</source>
        <translation>Lista de canales de TV</translation>
    </message>
    <message>
        <source>Radio Channel List</source>
        <translation>Lista de canales de radio</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Bloqueo</translation>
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
        <translation>&amp;Nuevo	Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>&amp;Abrir...	Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>&amp;Guardar	Ctrl+S</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Guardar &amp;como...</translation>
    </message>
    <message>
        <source>&amp;Revert to Backup...</source>
        <translation>Vo&amp;lver a la copia de seguridad...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportar...</translation>
    </message>
    <message>
        <source>&amp;Import Channel Order...</source>
        <translation>&amp;Importar orden de canales...</translation>
    </message>
    <message>
        <source>&amp;Compare With...</source>
        <translation>Co&amp;mparar con...</translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>Im&amp;primir...	Ctrl+P</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>&amp;Vista previa de impresión</translation>
    </message>
    <message>
        <source>Export P&amp;DF...</source>
        <translation>Exportar a P&amp;DF...</translation>
    </message>
    <message>
        <source>Serial &amp;Transfer...	Ctrl+T</source>
        <translation>&amp;Transferencia serie...	Ctrl+T</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Deshacer	Ctrl+Z</translation>
    </message>
    <message>
        <source>&amp;Redo	Ctrl+Y</source>
        <translation>&amp;Rehacer	Ctrl+Y</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Edit	F2</source>
        <translation>Editar	F2</translation>
    </message>
    <message>
        <source>Delete	Del</source>
        <translation>Eliminar	Del</translation>
    </message>
    <message>
        <source>Import Transponders...</source>
        <translation>Importar transpondedores...</translation>
    </message>
    <message>
        <source>Go to X	Ctrl+G</source>
        <translation>Ir a X	Ctrl+G</translation>
    </message>
    <message>
        <source>Move to X</source>
        <translation>Mover a X</translation>
    </message>
    <message>
        <source>Search Channel Name	Ctrl+F</source>
        <translation>Buscar nombre de canal	Ctrl+F</translation>
    </message>
    <message>
        <source>Sort...</source>
        <translation>Ordenar...</translation>
    </message>
    <message>
        <source>Move to Top	Alt+Home</source>
        <translation>Mover al principio	Alt+Home</translation>
    </message>
    <message>
        <source>Move to Bottom	Alt+End</source>
        <translation>Mover al final	Alt+End</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Bloquear</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Desbloquear</translation>
    </message>
    <message>
        <source>Check Database...</source>
        <translation>Comprobar base de datos...</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>Barra de &amp;herramientas</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Barra de &amp;estado</translation>
    </message>
    <message>
        <source>&amp;About Tunerdesk</source>
        <translation>&amp;Acerca de Tunerdesk</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>&amp;Satellite</source>
        <translation>&amp;Satélite</translation>
    </message>
    <message>
        <source>&amp;Transponder</source>
        <translation>&amp;Transpondedor</translation>
    </message>
    <message>
        <source>&amp;Channel</source>
        <translation>&amp;Canal</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>Crear un documento nuevo
Nuevo</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>Abrir un documento existente
Abrir</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>Guardar el documento activo
Guardar</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>Guardar el documento activo con otro nombre
Guardar como</translation>
    </message>
    <message>
        <source>Export the database as CSV (one list) or JSON (every list)
Export</source>
        <translation>Exportar la base de datos como CSV (una lista) o JSON (todas las listas)
Exportar</translation>
    </message>
    <message>
        <source>Load the backup kept by the first save over this file, as a change you can undo
Revert to Backup</source>
        <translation>Cargar la copia de seguridad creada al guardar por primera vez sobre este archivo, como un cambio que se puede deshacer
Volver a la copia de seguridad</translation>
    </message>
    <message>
        <source>Put the channels in the order of a channel list exported as CSV or of another database
Import Channel Order</source>
        <translation>Poner los canales en el orden de una lista de canales exportada como CSV o de otra base de datos
Importar orden de canales</translation>
    </message>
    <message>
        <source>Print the channel lists
Print</source>
        <translation>Imprimir las listas de canales
Imprimir</translation>
    </message>
    <message>
        <source>Show the pages the channel lists print on
Print Preview</source>
        <translation>Mostrar las páginas en las que se imprimen las listas de canales
Vista previa de impresión</translation>
    </message>
    <message>
        <source>Save the printed channel lists as a PDF file
Export PDF</source>
        <translation>Guardar las listas de canales impresas como archivo PDF
Exportar a PDF</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Abrir este documento</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Salir de la aplicación; pregunta si se guardan los documentos
Salir</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>Mostrar información del programa, número de versión y copyright
Acerca de</translation>
    </message>
    <message>
        <source>Undo the last change
Undo</source>
        <translation>Deshacer el último cambio
Deshacer</translation>
    </message>
    <message>
        <source>Redo the change undone last
Redo</source>
        <translation>Rehacer el último cambio deshecho
Rehacer</translation>
    </message>
    <message>
        <source>Show or hide the toolbar
Toggle ToolBar</source>
        <translation>Mostrar u ocultar la barra de herramientas
Barra de herramientas</translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle StatusBar</source>
        <translation>Mostrar u ocultar la barra de estado
Barra de estado</translation>
    </message>
    <message>
        <source>Create a new Satellite
New Satellite</source>
        <translation>Crear un satélite nuevo
Nuevo satélite</translation>
    </message>
    <message>
        <source>Edit Seleted Satellite
Edit Satellite</source>
        <translation>Editar el satélite seleccionado
Editar satélite</translation>
    </message>
    <message>
        <source>Delete Selected Satellite(s)
Del Satellite</source>
        <translation>Eliminar los satélites seleccionados
Eliminar satélites</translation>
    </message>
    <message>
        <source>Update the selected satellite&apos;s transponders from a satellites.xml or .ini transponder list
Import Transponders</source>
        <translation>Actualizar los transpondedores del satélite seleccionado desde una lista de transpondedores satellites.xml o .ini
Importar transpondedores</translation>
    </message>
    <message>
        <source>Create a new Transponder
New Transponder</source>
        <translation>Crear un transpondedor nuevo
Nuevo transpondedor</translation>
    </message>
    <message>
        <source>Edit Selected Transponder
Edit Transponder</source>
        <translation>Editar el transpondedor seleccionado
Editar transpondedor</translation>
    </message>
    <message>
        <source>Delete Selected Transponder(s)
Del Transponder</source>
        <translation>Eliminar los transpondedores seleccionados
Eliminar transpondedores</translation>
    </message>
    <message>
        <source>Create a new Channel
New Channel</source>
        <translation>Crear un canal nuevo
Nuevo canal</translation>
    </message>
    <message>
        <source>Edit Selected Channel
Edit Channel</source>
        <translation>Editar el canal seleccionado
Editar canal</translation>
    </message>
    <message>
        <source>Del Selected Channel(s)
Del Channel</source>
        <translation>Eliminar los canales seleccionados
Eliminar canales</translation>
    </message>
    <message>
        <source>Go to Channel By Number
Go to Channel</source>
        <translation>Ir a un canal por su número
Ir al canal</translation>
    </message>
    <message>
        <source>Channel Move to..
 Channel Move</source>
        <translation>Mover el canal a...
Mover canal</translation>
    </message>
    <message>
        <source>Find Channel By Name
Find Channel By Name
Find Channel By Name
Find Channel By Name</source>
        <translation>Buscar un canal por su nombre
Buscar un canal por su nombre
Buscar un canal por su nombre
Buscar un canal por su nombre</translation>
    </message>
    <message>
        <source>Sort the channel list, or the selected channels, by name, satellite or service id
Sort Channels</source>
        <translation>Ordenar la lista de canales, o los canales seleccionados, por nombre, satélite o ID de servicio
Ordenar canales</translation>
    </message>
    <message>
        <source>Move the selected channels to the top of the list
Move to Top</source>
        <translation>Mover los canales seleccionados al principio de la lista
Mover al principio</translation>
    </message>
    <message>
        <source>Move the selected channels to the bottom of the list
Move to Bottom</source>
        <translation>Mover los canales seleccionados al final de la lista
Mover al final</translation>
    </message>
    <message>
        <source>Set the parental lock of the selected channels
Lock</source>
        <translation>Activar el control parental de los canales seleccionados
Bloquear</translation>
    </message>
    <message>
        <source>Clear the parental lock of the selected channels
Unlock</source>
        <translation>Quitar el control parental de los canales seleccionados
Desbloquear</translation>
    </message>
    <message>
        <source>Data Exchageing Tool
 Serial Transfer Tool</source>
        <translation>Herramienta de intercambio de datos
Transferencia serie</translation>
    </message>
    <message>
        <source>Check the database and fix what can be fixed safely
Check Database</source>
        <translation>Comprobar la base de datos y corregir lo que se puede corregir sin riesgo
Comprobar base de datos</translation>
    </message>
    <message>
        <source>Show what differs between another database and the open one
Compare With</source>
        <translation>Mostrar las diferencias entre otra base de datos y la abierta
Comparar con</translation>
    </message>
    <message>
        <source>Move Up	Alt+Up</source>
        <translation>Subir una fila	Alt+Up</translation>
    </message>
    <message>
        <source>Move Down	Alt+Down</source>
        <translation>Bajar una fila	Alt+Down</translation>
    </message>
    <message>
        <source>Filter Channels	Ctrl+I</source>
        <translation>Filtrar canales	Ctrl+I</translation>
    </message>
    <message>
        <source>Delete the channels not shown...</source>
        <translation>Eliminar los canales que no se muestran...</translation>
    </message>
    <message>
        <source>Move the selected channels one row up
Move Up</source>
        <translation>Mover los canales seleccionados una fila hacia arriba
Subir una fila</translation>
    </message>
    <message>
        <source>Move the selected channels one row down
Move Down</source>
        <translation>Mover los canales seleccionados una fila hacia abajo
Bajar una fila</translation>
    </message>
    <message>
        <source>Filter the channel list by name, satellite, transponder, lock or favourite list
Filter Channels</source>
        <translation>Filtrar la lista de canales por nombre, satélite, transpondedor, bloqueo o lista de favoritos
Filtrar canales</translation>
    </message>
    <message>
        <source>Delete every channel of the list that the filter hides
Delete Channels Not Shown</source>
        <translation>Eliminar todos los canales de la lista que oculta el filtro
Eliminar los canales que no se muestran</translation>
    </message>
    <message>
        <source>&amp;Take From Another Database...</source>
        <translation>T&amp;omar de otra base de datos...</translation>
    </message>
    <message>
        <source>Remove Unused...</source>
        <translation>Eliminar no usados...</translation>
    </message>
    <message>
        <source>Merge Near Duplicates...</source>
        <translation>Fusionar casi duplicados...</translation>
    </message>
    <message>
        <source>Find Duplicates...</source>
        <translation>Buscar duplicados...</translation>
    </message>
    <message>
        <source>Release the transponders no channel uses, of the selected satellite or of all
Remove Unused Transponders</source>
        <translation>Liberar los transpondedores que ningún canal usa, del satélite seleccionado o de todos
Eliminar transpondedores no usados</translation>
    </message>
    <message>
        <source>Move the channels of transponders with a twin within 2 MHz onto the twin and release them
Merge Near Duplicates</source>
        <translation>Mover los canales de los transpondedores que tienen un gemelo a menos de 2 MHz a ese gemelo y liberarlos
Fusionar casi duplicados</translation>
    </message>
    <message>
        <source>Find channels listed more than once and remove all but one of each
Find Duplicates</source>
        <translation>Buscar los canales que aparecen más de una vez y eliminar todos menos uno de cada uno
Buscar duplicados</translation>
    </message>
    <message>
        <source>Take satellites, transponders and channels from another database into the open one
Take From</source>
        <translation>Tomar satélites, transpondedores y canales de otra base de datos en la abierta
Tomar de</translation>
    </message>
    <message>
        <source>Receiver &amp;History...</source>
        <translation>&amp;Historial del receptor...</translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>Cor&amp;tar	Ctrl+X</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>&amp;Copiar	Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>&amp;Pegar	Ctrl+V</translation>
    </message>
    <message>
        <source>Move to Transponder...</source>
        <translation>Mover a transpondedor...</translation>
    </message>
    <message>
        <source>User Guide	F1</source>
        <translation>Guía del usuario	F1</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <source>Cut the selected rows of the list, to paste them elsewhere
Cut</source>
        <translation>Cortar las filas seleccionadas de la lista para pegarlas en otro lugar
Cortar</translation>
    </message>
    <message>
        <source>Copy the selected rows of the list
Copy</source>
        <translation>Copiar las filas seleccionadas de la lista
Copiar</translation>
    </message>
    <message>
        <source>Paste the rows cut or copied into the list
Paste</source>
        <translation>Pegar en la lista las filas cortadas o copiadas
Pegar</translation>
    </message>
    <message>
        <source>Show the guide to the main tasks
User Guide</source>
        <translation>Mostrar la guía de las tareas principales
Guía del usuario</translation>
    </message>
    <message>
        <source>List every key of the menus and lists
Keyboard Shortcuts</source>
        <translation>Mostrar todas las teclas de los menús y las listas
Atajos de teclado</translation>
    </message>
    <message>
        <source>Put the selected channels on another transponder of a satellite
Move to Transponder</source>
        <translation>Poner los canales seleccionados en otro transpondedor de un satélite
Mover a transpondedor</translation>
    </message>
    <message>
        <source>Show the databases that went to or came from the receiver
Receiver History</source>
        <translation>Mostrar las bases de datos enviadas al receptor o recibidas de él
Historial del receptor</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>NO SUPPORT FOR OLD DataBase</source>
        <translation>Las bases de datos antiguas no son compatibles.</translation>
    </message>
    <message>
        <source>This Satellite don&apos;t delete. %1 have %2 channel(s)</source>
        <translation>No se puede eliminar este satélite: %1 tiene %2 canal(es).</translation>
    </message>
    <message>
        <source>%1 channel(s) added to FAV %2; %3 did not fit: a favourite list holds at most 150 channels.</source>
        <translation>%1 canal(es) añadido(s) a FAV %2; %3 no cupieron: una lista de favoritos admite como máximo 150 canales.</translation>
    </message>
    <message>
        <source>%1 channel(s) already in FAV %2 were skipped.</source>
        <translation>Se omitieron %1 canal(es) que ya estaban en FAV %2.</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... y %1 más</translation>
    </message>
    <message>
        <source>There are only %1 channels in this list.</source>
        <translation>Esta lista solo tiene %1 canales.</translation>
    </message>
    <message>
        <source>This Transponder don&apos;t delete. It has %1 channel(s)</source>
        <translation>No se puede eliminar este transpondedor: tiene %1 canal(es).</translation>
    </message>
    <message>
        <source>Delete the %1 channel on %2?</source>
        <translation>¿Eliminar %1 canal de %2?</translation>
    </message>
    <message>
        <source>Delete the %1 channels on %2?</source>
        <translation>¿Eliminar los %1 canales de %2?</translation>
    </message>
    <message>
        <source>There are no channels on %1.</source>
        <translation>No hay canales en %1.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>WARNNING</source>
        <translation>ADVERTENCIA</translation>
    </message>
    <message>
        <source>Satellite Momery full.</source>
        <translation>Memoria de satélites llena.</translation>
    </message>
    <message>
        <source>Satellite Name Invalid!</source>
        <translation>¡Nombre de satélite no válido!</translation>
    </message>
    <message>
        <source>Select Satellite!</source>
        <translation>¡Seleccione un satélite!</translation>
    </message>
    <message>
        <source>Select Satellite</source>
        <translation>Seleccione un satélite</translation>
    </message>
    <message>
        <source>Satellite Error.</source>
        <translation>Error de satélite.</translation>
    </message>
    <message>
        <source>Select TP</source>
        <translation>Seleccione un transpondedor</translation>
    </message>
    <message>
        <source>Memory Full</source>
        <translation>Memoria llena</translation>
    </message>
    <message>
        <source>Invalid Data! Check Frequency</source>
        <translation>¡Datos no válidos! Compruebe la frecuencia</translation>
    </message>
    <message>
        <source>Invalid Data! Check SymbolRate</source>
        <translation>¡Datos no válidos! Compruebe la tasa de símbolos</translation>
    </message>
    <message>
        <source>Invalid Data! Check FEC</source>
        <translation>¡Datos no válidos! Compruebe el FEC</translation>
    </message>
    <message>
        <source>Select Tp &amp; Satellite First!</source>
        <translation>¡Seleccione primero un transpondedor y un satélite!</translation>
    </message>
    <message>
        <source>Sorry!, Channel Overflow</source>
        <translation>Lo sentimos, se ha alcanzado el máximo de canales</translation>
    </message>
    <message>
        <source>Check Video PID!!</source>
        <translation>¡Compruebe el PID de vídeo!</translation>
    </message>
    <message>
        <source>Check Audio PID!!</source>
        <translation>¡Compruebe el PID de audio!</translation>
    </message>
    <message>
        <source>Check PCR PID!!</source>
        <translation>¡Compruebe el PID PCR!</translation>
    </message>
    <message>
        <source>ServiceName Invalid</source>
        <translation>Nombre de servicio no válido</translation>
    </message>
    <message>
        <source>Select Channel!</source>
        <translation>¡Seleccione un canal!</translation>
    </message>
    <message>
        <source>No Channel!</source>
        <translation>¡No hay canales!</translation>
    </message>
    <message>
        <source>Not Found</source>
        <translation>No encontrado</translation>
    </message>
    <message>
        <source>Search continued from the top of the list.</source>
        <translation>La búsqueda continuó desde el principio de la lista.</translation>
    </message>
    <message>
        <source>Search continued from the bottom of the list.</source>
        <translation>La búsqueda continuó desde el final de la lista.</translation>
    </message>
    <message>
        <source>Delete the %1 channel of the %2 that the filter hides?</source>
        <translation>¿Eliminar %1 canal de «%2» que oculta el filtro?</translation>
    </message>
    <message>
        <source>Delete the %1 channels of the %2 that the filter hides?</source>
        <translation>¿Eliminar los %1 canales de «%2» que oculta el filtro?</translation>
    </message>
    <message>
        <source>The filter hides no channel.</source>
        <translation>El filtro no oculta ningún canal.</translation>
    </message>
    <message>
        <source>The new channel is not shown: the filter hides it.</source>
        <translation>El canal nuevo no se muestra: el filtro lo oculta.</translation>
    </message>
    <message>
        <source>Channels are moved with Cut (Ctrl+X), then Paste (Ctrl+V) on the row they go before.</source>
        <translation>Para mover canales, use Cortar (Ctrl+X) y luego Pegar (Ctrl+V) en la fila delante de la cual deben quedar.</translation>
    </message>
    <message>
        <source>Deleted %1 channel. Ctrl+Z takes it back.</source>
        <translation>%1 canal eliminado. Ctrl+Z para deshacer.</translation>
    </message>
    <message>
        <source>Deleted %1 channels. Ctrl+Z takes it back.</source>
        <translation>%1 canales eliminados. Ctrl+Z para deshacer.</translation>
    </message>
    <message>
        <source>Deleted %1 favourite. Ctrl+Z takes it back.</source>
        <translation>%1 favorito eliminado. Ctrl+Z para deshacer.</translation>
    </message>
    <message>
        <source>Deleted %1 favourites. Ctrl+Z takes it back.</source>
        <translation>%1 favoritos eliminados. Ctrl+Z para deshacer.</translation>
    </message>
    <message>
        <source>Deleted %1 satellite. Ctrl+Z takes it back.</source>
        <translation>%1 satélite eliminado. Ctrl+Z para deshacer.</translation>
    </message>
    <message>
        <source>Deleted %1 satellites. Ctrl+Z takes it back.</source>
        <translation>%1 satélites eliminados. Ctrl+Z para deshacer.</translation>
    </message>
    <message>
        <source>Deleted %1 transponder. Ctrl+Z takes it back.</source>
        <translation>%1 transpondedor eliminado. Ctrl+Z para deshacer.</translation>
    </message>
    <message>
        <source>Deleted %1 transponders. Ctrl+Z takes it back.</source>
        <translation>%1 transpondedores eliminados. Ctrl+Z para deshacer.</translation>
    </message>
    <message>
        <source>No transponder is unused: every one carries a channel.</source>
        <translation>No hay ningún transpondedor sin usar: todos llevan algún canal.</translation>
    </message>
    <message>
        <source>No transponder has a twin of the same polarisation within 2 MHz listed before it.</source>
        <translation>Ningún transpondedor tiene un gemelo de la misma polarización a menos de 2 MHz que aparezca antes que él.</translation>
    </message>
    <message>
        <source>Release the %1 transponder that no channel uses?</source>
        <translation>¿Liberar %1 transpondedor que ningún canal usa?</translation>
    </message>
    <message>
        <source>Release the %1 transponders that no channel uses?</source>
        <translation>¿Liberar los %1 transpondedores que ningún canal usa?</translation>
    </message>
    <message>
        <source>Merge the %1 transponder that has a twin of the same polarisation within 2 MHz into the twin listed first? Its channels move there.</source>
        <translation>¿Fusionar %1 transpondedor que tiene un gemelo de la misma polarización a menos de 2 MHz con el gemelo que aparece primero? Sus canales pasan a ese gemelo.</translation>
    </message>
    <message>
        <source>Merge the %1 transponders that have a twin of the same polarisation within 2 MHz into the twin listed first? Their channels move there.</source>
        <translation>¿Fusionar los %1 transpondedores que tienen un gemelo de la misma polarización a menos de 2 MHz con el gemelo que aparece primero? Sus canales pasan a ese gemelo.</translation>
    </message>
    <message>
        <source>No satellite lists a transponder to move the channels to.</source>
        <translation>Ningún satélite incluye un transpondedor al que mover los canales.</translation>
    </message>
</context>
<context>
    <name>Print</name>
    <message>
        <source>No.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satélite</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transpondedor</translation>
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
        <translation>Añadir satélite</translation>
    </message>
    <message>
        <source>Edit Satellite</source>
        <translation>Editar satélite</translation>
    </message>
    <message>
        <source>Delete Satellite</source>
        <translation>Eliminar satélite</translation>
    </message>
    <message>
        <source>Delete Satellites</source>
        <translation>Eliminar satélites</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Añadir transpondedor</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>Editar transpondedor</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>Eliminar transpondedor</translation>
    </message>
    <message>
        <source>Delete Transponders</source>
        <translation>Eliminar transpondedores</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>Añadir canal</translation>
    </message>
    <message>
        <source>Edit Channel</source>
        <translation>Editar canal</translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation>Eliminar canal</translation>
    </message>
    <message>
        <source>Delete Channels</source>
        <translation>Eliminar canales</translation>
    </message>
    <message>
        <source>Move Channel</source>
        <translation>Mover canal</translation>
    </message>
    <message>
        <source>Move Channels</source>
        <translation>Mover canales</translation>
    </message>
    <message>
        <source>Add Favourite</source>
        <translation>Añadir favorito</translation>
    </message>
    <message>
        <source>Add Favourites</source>
        <translation>Añadir favoritos</translation>
    </message>
    <message>
        <source>Remove Favourite</source>
        <translation>Quitar favorito</translation>
    </message>
    <message>
        <source>Remove Favourites</source>
        <translation>Quitar favoritos</translation>
    </message>
    <message>
        <source>Move Favourite</source>
        <translation>Mover favorito</translation>
    </message>
    <message>
        <source>Move Favourites</source>
        <translation>Mover favoritos</translation>
    </message>
    <message>
        <source>Move Satellite</source>
        <translation>Mover satélite</translation>
    </message>
    <message>
        <source>Move Satellites</source>
        <translation>Mover satélites</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Revert to Backup</source>
        <translation>Volver a la copia de seguridad</translation>
    </message>
    <message>
        <source>Fix Database</source>
        <translation>Corregir base de datos</translation>
    </message>
    <message>
        <source>Sort Channels</source>
        <translation>Ordenar canales</translation>
    </message>
    <message>
        <source>Import Channel Order</source>
        <translation>Importar orden de canales</translation>
    </message>
    <message>
        <source>Import Transponders</source>
        <translation>Importar transpondedores</translation>
    </message>
    <message>
        <source>Lock Channel</source>
        <translation>Bloquear canal</translation>
    </message>
    <message>
        <source>Lock Channels</source>
        <translation>Bloquear canales</translation>
    </message>
    <message>
        <source>Unlock Channel</source>
        <translation>Desbloquear canal</translation>
    </message>
    <message>
        <source>Unlock Channels</source>
        <translation>Desbloquear canales</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>Delete Channels Not Shown</source>
        <translation>Eliminar canales que no se muestran</translation>
    </message>
    <message>
        <source>Remove Unused Transponders</source>
        <translation>Eliminar transpondedores no usados</translation>
    </message>
    <message>
        <source>Merge Near-Duplicate Transponders</source>
        <translation>Fusionar transpondedores casi duplicados</translation>
    </message>
    <message>
        <source>Remove Duplicates</source>
        <translation>Eliminar duplicados</translation>
    </message>
    <message>
        <source>Take Channels</source>
        <translation>Tomar canales</translation>
    </message>
    <message>
        <source>Move Channel to Transponder</source>
        <translation>Mover canal a transpondedor</translation>
    </message>
    <message>
        <source>Move Channels to Transponder</source>
        <translation>Mover canales a transpondedor</translation>
    </message>
    <message>
        <source>Restore My Lists</source>
        <translation>Restaurar mis listas</translation>
    </message>
</context>
<context>
    <name>Take</name>
    <message>
        <source>the name of satellite &apos;%1&apos; has a character the code page %2 cannot hold: %3</source>
        <translation>el nombre del satélite «%1» tiene un carácter que la página de códigos %2 no puede representar: %3</translation>
    </message>
    <message>
        <source>%1 satellites to add, %2 places left in the satellite list</source>
        <translation>%1 satélites por añadir, quedan %2 posiciones en la lista de satélites</translation>
    </message>
    <message>
        <source>%1 transponders to add, %2 places left in the transponder table</source>
        <translation>%1 transpondedores por añadir, quedan %2 posiciones en la tabla de transpondedores</translation>
    </message>
    <message>
        <source>%1 transponders to add to &apos;%2&apos;, %3 places left in its list</source>
        <translation>%1 transpondedores por añadir a «%2», quedan %3 posiciones en su lista</translation>
    </message>
    <message>
        <source>%1 channels chosen, %2 places left in the TV list</source>
        <translation>%1 canales elegidos, quedan %2 posiciones en la lista de TV</translation>
    </message>
    <message>
        <source>%1 channels chosen, %2 places left in the radio list</source>
        <translation>%1 canales elegidos, quedan %2 posiciones en la lista de radio</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: %2 channels, %3 transponders added, the satellite added</source>
        <translation>«%1»: %2 canales y %3 transpondedores añadidos; satélite añadido</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: %2 channels, %3 transponders added</source>
        <translation>«%1»: %2 canales y %3 transpondedores añadidos</translation>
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
        <translation>integrado</translation>
    </message>
    <message>
        <source>serial</source>
        <translation>serie</translation>
    </message>
    <message>
        <source>SEND SATELLITE DATA...</source>
        <translation>ENVIANDO DATOS DE SATÉLITES...</translation>
    </message>
    <message>
        <source>SEND TPINFO DATA...</source>
        <translation>ENVIANDO DATOS DE TRANSPONDEDORES...</translation>
    </message>
    <message>
        <source>SEND CHANNEL LIST DATA...</source>
        <translation>ENVIANDO LISTA DE CANALES...</translation>
    </message>
    <message>
        <source>SEND TV CHANNEL DATA...</source>
        <translation>ENVIANDO CANALES DE TV...</translation>
    </message>
    <message>
        <source>SEND RADIO CHANNEL DATA...</source>
        <translation>ENVIANDO CANALES DE RADIO...</translation>
    </message>
    <message>
        <source>SEND FAVOITE LIST...</source>
        <translation>ENVIANDO LISTA DE FAVORITOS...</translation>
    </message>
    <message>
        <source>SATELLITE DATA...</source>
        <translation>DATOS DE SATÉLITES...</translation>
    </message>
    <message>
        <source>TRANSPONDER DATA...</source>
        <translation>DATOS DE TRANSPONDEDORES...</translation>
    </message>
    <message>
        <source>CHANNEL LIST DATA...</source>
        <translation>LISTA DE CANALES...</translation>
    </message>
    <message>
        <source>TV CHANNEL...</source>
        <translation>CANALES DE TV...</translation>
    </message>
    <message>
        <source>RADIO CHANNEL...</source>
        <translation>CANALES DE RADIO...</translation>
    </message>
    <message>
        <source>FAVLITE LIST...</source>
        <translation>LISTA DE FAVORITOS...</translation>
    </message>
    <message>
        <source>satellites</source>
        <translation>satélites</translation>
    </message>
    <message>
        <source>transponders</source>
        <translation>transpondedores</translation>
    </message>
    <message>
        <source>channel order lists</source>
        <translation>listas de orden de canales</translation>
    </message>
    <message>
        <source>TV channels</source>
        <translation>canales de TV</translation>
    </message>
    <message>
        <source>radio channels</source>
        <translation>canales de radio</translation>
    </message>
    <message>
        <source>favourites</source>
        <translation>favoritos</translation>
    </message>
    <message>
        <source>Serial Connection</source>
        <translation>Conexión serie</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>PC -&gt; SetTopBox</source>
        <translation>PC -&gt; Receptor</translation>
    </message>
    <message>
        <source>SetTopBox -&gt; PC</source>
        <translation>Receptor -&gt; PC</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>DisConnect</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>Data Transfer</source>
        <translation>Transferencia de datos</translation>
    </message>
    <message>
        <source>Serial Port</source>
        <translation>Puerto serie</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Verificar</translation>
    </message>
    <message>
        <source>Reading the receiver&apos;s database back to verify...</source>
        <translation>Leyendo de nuevo la base de datos del receptor para verificar...</translation>
    </message>
    <message>
        <source>Reading the database a second time to verify...</source>
        <translation>Leyendo la base de datos por segunda vez para verificar...</translation>
    </message>
    <message>
        <source>Verified: the receiver holds what was sent.</source>
        <translation>Verificado: el receptor contiene lo que se envió.</translation>
    </message>
    <message>
        <source>Verify failed: the receiver&apos;s %1 differ from what was sent.</source>
        <translation>Verificación fallida: los datos de %1 del receptor no coinciden con lo enviado.</translation>
    </message>
    <message>
        <source>Verified: both reads agree.</source>
        <translation>Verificado: las dos lecturas coinciden.</translation>
    </message>
    <message>
        <source>Verify failed: the two reads differ in the %1; nothing was taken over.</source>
        <translation>Verificación fallida: las dos lecturas difieren en los datos de %1; no se ha tomado nada.</translation>
    </message>
    <message>
        <source>Not verified: the line went away.</source>
        <translation>No verificado: se perdió la conexión.</translation>
    </message>
    <message>
        <source>Download complete: %1 TV, %2 radio (verified)</source>
        <translation>Descarga completada: %1 TV, %2 radio (verificada)</translation>
    </message>
    <message>
        <source>Download complete: %1 TV, %2 radio (not verified)</source>
        <translation>Descarga completada: %1 TV, %2 radio (no verificada)</translation>
    </message>
    <message>
        <source>Upload complete (verified)</source>
        <translation>Envío completado (verificado)</translation>
    </message>
    <message>
        <source>Upload complete (not verified)</source>
        <translation>Envío completado (no verificado)</translation>
    </message>
    <message>
        <source>The receiver stopped answering during the %1 (block %2 of %3); the open database was not changed.</source>
        <translation>El receptor dejó de responder durante la transferencia de %1 (bloque %2 de %3); la base de datos abierta no se modificó.</translation>
    </message>
    <message>
        <source>The line to the receiver went away during the %1 (block %2 of %3); the open database was not changed.</source>
        <translation>Se perdió la conexión con el receptor durante la transferencia de %1 (bloque %2 de %3); la base de datos abierta no se modificó.</translation>
    </message>
    <message>
        <source>The download was stopped during the %1 (block %2 of %3); the open database was not changed.</source>
        <translation>La descarga se detuvo durante la transferencia de %1 (bloque %2 de %3); la base de datos abierta no se modificó.</translation>
    </message>
    <message>
        <source>The receiver stopped answering during the %1 (block %2 of %3); its database may be incomplete: upload again.</source>
        <translation>El receptor dejó de responder durante la transferencia de %1 (bloque %2 de %3); su base de datos puede estar incompleta: vuelva a enviarla.</translation>
    </message>
    <message>
        <source>The line to the receiver went away during the %1 (block %2 of %3); its database may be incomplete: upload again.</source>
        <translation>Se perdió la conexión con el receptor durante la transferencia de %1 (bloque %2 de %3); su base de datos puede estar incompleta: vuelva a enviarla.</translation>
    </message>
    <message>
        <source>The upload was stopped during the %1 (block %2 of %3); the receiver&apos;s database may be incomplete.</source>
        <translation>El envío se detuvo durante la transferencia de %1 (bloque %2 de %3); la base de datos del receptor puede estar incompleta.</translation>
    </message>
    <message>
        <source>The receiver did not answer; nothing was transferred and the open database was not changed.</source>
        <translation>El receptor no respondió; no se transfirió nada y la base de datos abierta no se modificó.</translation>
    </message>
    <message>
        <source>The line to the receiver went away before it answered; the open database was not changed.</source>
        <translation>Se perdió la conexión con el receptor antes de que respondiera; la base de datos abierta no se modificó.</translation>
    </message>
    <message>
        <source>The transfer was stopped before the receiver answered; the open database was not changed.</source>
        <translation>La transferencia se detuvo antes de que el receptor respondiera; la base de datos abierta no se modificó.</translation>
    </message>
    <message>
        <source>channel records</source>
        <translation>registros de canales</translation>
    </message>
    <message>
        <source>radio channel records</source>
        <translation>registros de canales de radio</translation>
    </message>
    <message>
        <source>favourite lists</source>
        <translation>listas de favoritos</translation>
    </message>
    <message>
        <source>%1 of the check&apos;s read</source>
        <translation>%1 de la lectura de comprobación</translation>
    </message>
    <message>
        <source>Waiting for the receiver... %1 s</source>
        <translation>Esperando al receptor... %1 s</translation>
    </message>
    <message>
        <source>The receiver has not answered for %1 seconds. Keep waiting, or stop the transfer?</source>
        <translation>El receptor no responde desde hace %1 segundos. ¿Seguir esperando o detener la transferencia?</translation>
    </message>
    <message>
        <source>Keep Waiting</source>
        <translation>Seguir esperando</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>quedan %1</translation>
    </message>
    <message>
        <source>%1 cannot be opened: permission denied. Members of the group &apos;%2&apos; may use it (sudo adduser $USER %2, then log in again).</source>
        <translation>No se puede abrir %1: permiso denegado. Los miembros del grupo «%2» pueden usarlo (sudo adduser $USER %2 y, a continuación, vuelva a iniciar sesión).</translation>
    </message>
    <message>
        <source>%1 cannot be opened: permission denied.</source>
        <translation>No se puede abrir %1: permiso denegado.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: missing, busy, or not a serial device.</source>
        <translation>No se puede abrir %1: no existe, está ocupado o no es un dispositivo serie.</translation>
    </message>
</context>
<context>
    <name>quillon::CLineupView</name>
    <message>
        <source>FAV %1 Channel List</source>
        <translation>Lista de canales FAV %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Deshacer: %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Rehacer: %1</translation>
    </message>
    <message>
        <source>%1 TV, %2 radio, %3 selected</source>
        <translation>%1 TV, %2 radio, seleccionados: %3</translation>
    </message>
    <message>
        <source>shown %1 of %2</source>
        <translation>mostrados: %1 de %2</translation>
    </message>
    <message>
        <source>1 channel</source>
        <translation>1 canal</translation>
    </message>
    <message>
        <source>%1 channels</source>
        <translation>%1 canales</translation>
    </message>
    <message>
        <source>FAV %1 : %2</source>
        <translation>FAV %1 : %2</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Deshacer: %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rehacer: %1</translation>
    </message>
</context>
<context>
    <name>quillon::CheckDatabaseDialog</name>
    <message>
        <source>can be fixed</source>
        <translation>se puede corregir</translation>
    </message>
    <message>
        <source>to fix by hand</source>
        <translation>corregir a mano</translation>
    </message>
    <message>
        <source>information</source>
        <translation>información</translation>
    </message>
    <message>
        <source>Check Database</source>
        <translation>Comprobar base de datos</translation>
    </message>
    <message>
        <source>Fix</source>
        <translation>Corregir</translation>
    </message>
    <message>
        <source>%1 (%2, %3)</source>
        <translation>%1 (%2, %3)</translation>
    </message>
    <message>
        <source>No findings: the database is consistent.</source>
        <translation>Sin incidencias: la base de datos es coherente.</translation>
    </message>
    <message>
        <source>%1 findings, %2 of them can be fixed. Double-click a finding to select its row.</source>
        <translation>%1 incidencias, %2 de ellas se pueden corregir. Haga doble clic en una incidencia para seleccionar su fila.</translation>
    </message>
    <message>
        <source>1 change made.</source>
        <translation>1 cambio realizado.</translation>
    </message>
    <message>
        <source>%1 changes made.</source>
        <translation>%1 cambios realizados.</translation>
    </message>
    <message>
        <source>Move to Transponder...</source>
        <translation>Mover a transpondedor...</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Guardar como...</translation>
    </message>
    <message>
        <source>Save the list of changes as a text file</source>
        <translation>Guardar la lista de cambios como archivo de texto</translation>
    </message>
    <message>
        <source>Save Changes As</source>
        <translation>Guardar cambios como</translation>
    </message>
    <message>
        <source>Text Files (*.txt)</source>
        <translation>Archivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>database changes</source>
        <translation>cambios de la base de datos</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
</context>
<context>
    <name>quillon::CompareWindow</name>
    <message>
        <source>Added</source>
        <translation>Añadido</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Eliminado</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Modificado</translation>
    </message>
    <message>
        <source>Moved</source>
        <translation>Movido</translation>
    </message>
    <message>
        <source>Renamed</source>
        <translation>Renombrado</translation>
    </message>
    <message>
        <source>Compare With %1</source>
        <translation>Comparar con %1</translation>
    </message>
    <message>
        <source>Compare Again</source>
        <translation>Comparar de nuevo</translation>
    </message>
    <message>
        <source>Satellites</source>
        <translation>Satélites</translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation>Transpondedores</translation>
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
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>No differences between %1 and the open database.</source>
        <translation>No hay diferencias entre %1 y la base de datos abierta.</translation>
    </message>
    <message>
        <source>%1 differences from %2 to the open database. Double-click a row to select it in the main window.</source>
        <translation>%1 diferencias entre %2 y la base de datos abierta. Haga doble clic en una fila para seleccionarla en la ventana principal.</translation>
    </message>
    <message>
        <source>Not in the open database.</source>
        <translation>No está en la base de datos abierta.</translation>
    </message>
    <message>
        <source>No longer in the open database; Compare Again shows it as it is now.</source>
        <translation>Ya no está en la base de datos abierta; «Comparar de nuevo» lo muestra tal como está ahora.</translation>
    </message>
    <message>
        <source>Take These Into the Open Database</source>
        <translation>Tomar estos elementos en la base de datos abierta</translation>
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
        <translation>Filtrar (Ctrl+I)</translation>
    </message>
    <message>
        <source>All satellites</source>
        <translation>Todos los satélites</translation>
    </message>
    <message>
        <source>All TPs</source>
        <translation>Todos los TP</translation>
    </message>
    <message>
        <source>Any CAS</source>
        <translation>Codificados o en abierto</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>Codificados</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>En abierto</translation>
    </message>
    <message>
        <source>Any lock</source>
        <translation>Bloqueados o no</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Bloqueados</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>No bloqueados</translation>
    </message>
    <message>
        <source>Any FAV</source>
        <translation>Con o sin FAV</translation>
    </message>
    <message>
        <source>In no FAV</source>
        <translation>En ningún FAV</translation>
    </message>
    <message>
        <source>In FAV %1</source>
        <translation>En FAV %1</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Clear the filter</source>
        <translation>Borrar el filtro</translation>
    </message>
</context>
<context>
    <name>quillon::FindDuplicatesDialog</name>
    <message>
        <source>Find Duplicates</source>
        <translation>Buscar duplicados</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Tuning</source>
        <translation>Sintonía</translation>
    </message>
    <message>
        <source>Favourite lists</source>
        <translation>Listas de favoritos</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Bloqueo</translation>
    </message>
    <message>
        <source>Remove Duplicates</source>
        <translation>Eliminar duplicados</translation>
    </message>
    <message>
        <source>%1, %2: %3 channels</source>
        <translation>%1, %2: %3 canales</translation>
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
        <translation>Bloqueado</translation>
    </message>
    <message>
        <source>Ticked: the channel to keep</source>
        <translation>Marcado: el canal que se conserva</translation>
    </message>
    <message>
        <source>No duplicates found.</source>
        <translation>No se encontraron duplicados.</translation>
    </message>
    <message>
        <source>%1 groups. In each, the ticked channel stays and takes the favourite lists and the lock of the others. Tick the groups to clean up.</source>
        <translation>%1 grupos. En cada uno se conserva el canal marcado, que recibe las listas de favoritos y el bloqueo de los demás. Marque los grupos que desea limpiar.</translation>
    </message>
    <message>
        <source>1 channel removed.</source>
        <translation>1 canal eliminado.</translation>
    </message>
    <message>
        <source>%1 channels removed.</source>
        <translation>%1 canales eliminados.</translation>
    </message>
</context>
<context>
    <name>quillon::GuideWindow</name>
    <message>
        <source>User Guide</source>
        <translation>Guía del usuario</translation>
    </message>
</context>
<context>
    <name>quillon::ReceiverHistoryWindow</name>
    <message>
        <source>Upload</source>
        <translation>Envío</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descarga</translation>
    </message>
    <message>
        <source>Receiver History</source>
        <translation>Historial del receptor</translation>
    </message>
    <message>
        <source>Date and Time</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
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
        <translation>Verificado</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Conservado</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Comparar</translation>
    </message>
    <message>
        <source>Restore My Lists From It</source>
        <translation>Restaurar mis listas a partir de este</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Export as .cdb...</source>
        <translation>Exportar como .cdb...</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Conservar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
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
        <translation>Restaurar mis listas</translation>
    </message>
    <message>
        <source>&amp;Favourite lists, with their names</source>
        <translation>Listas de &amp;favoritos, con sus nombres</translation>
    </message>
    <message>
        <source>&amp;Locks</source>
        <translation>&amp;Bloqueos</translation>
    </message>
    <message>
        <source>Channel &amp;names (the broadcaster may have renamed a channel on purpose)</source>
        <translation>&amp;Nombres de canales (el operador puede haber renombrado un canal a propósito)</translation>
    </message>
    <message>
        <source>&amp;Satellites&apos; order and antenna settings (after a reset to factory settings)</source>
        <translation>Orden de los &amp;satélites y ajustes de antena (tras un restablecimiento de fábrica)</translation>
    </message>
    <message>
        <source>At the end of their list</source>
        <translation>Al final de su lista</translation>
    </message>
    <message>
        <source>At the top of their list</source>
        <translation>Al principio de su lista</translation>
    </message>
    <message>
        <source>Delete them</source>
        <translation>Eliminarlos</translation>
    </message>
    <message>
        <source>%1  now  %2</source>
        <translation>%1  ahora  %2</translation>
    </message>
    <message>
        <source>%1 channels matched, %2 new, %3 gone, %4 renamed.</source>
        <translation>%1 canales emparejados, %2 nuevos, %3 desaparecidos, %4 renombrados.</translation>
    </message>
    <message>
        <source>Matched (%1)</source>
        <translation>Emparejados (%1)</translation>
    </message>
    <message>
        <source>New (%1)</source>
        <translation>Nuevos (%1)</translation>
    </message>
    <message>
        <source>Gone (%1)</source>
        <translation>Desaparecidos (%1)</translation>
    </message>
    <message>
        <source>Renamed (%1)</source>
        <translation>Renombrados (%1)</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Aplicar</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Desde:</translation>
    </message>
    <message>
        <source>New &amp;channels:</source>
        <translation>&amp;Canales nuevos:</translation>
    </message>
</context>
<context>
    <name>quillon::ShortcutsWindow</name>
    <message>
        <source>Satellite list</source>
        <translation>Lista de satélites</translation>
    </message>
    <message>
        <source>Transponder list</source>
        <translation>Lista de transpondedores</translation>
    </message>
    <message>
        <source>Channel list</source>
        <translation>Lista de canales</translation>
    </message>
    <message>
        <source>Favourite list</source>
        <translation>Lista de favoritos</translation>
    </message>
    <message>
        <source>Main window</source>
        <translation>Ventana principal</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <source>Search keys and commands</source>
        <translation>Buscar teclas y comandos</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tecla</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Comando</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Dónde</translation>
    </message>
</context>
<context>
    <name>quillon::SortDialog</name>
    <message>
        <source>Sort Channels</source>
        <translation>Ordenar canales</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Satellite, then frequency, then name</source>
        <translation>Satélite, luego frecuencia, luego nombre</translation>
    </message>
    <message>
        <source>Service ID</source>
        <translation>ID de servicio</translation>
    </message>
    <message>
        <source>The whole list</source>
        <translation>Toda la lista</translation>
    </message>
    <message>
        <source>Only the selected channels, within their places</source>
        <translation>Solo los canales seleccionados, dentro de sus posiciones</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Descendente</translation>
    </message>
    <message>
        <source>Sort by:</source>
        <translation>Ordenar por:</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Ordenar</translation>
    </message>
</context>
<context>
    <name>quillon::TakeWindow</name>
    <message>
        <source>Take From %1</source>
        <translation>Tomar de %1</translation>
    </message>
    <message>
        <source>The satellites of %1 with their transponders and channels. Tick what to take into the open database; what it has already is greyed.</source>
        <translation>Los satélites de %1 con sus transpondedores y canales. Marque lo que desea tomar en la base de datos abierta; lo que esta ya contiene aparece en gris.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Tuning or service</source>
        <translation>Sintonía o servicio</translation>
    </message>
    <message>
        <source>Open database</source>
        <translation>Base de datos abierta</translation>
    </message>
    <message>
        <source>Take</source>
        <translation>Tomar</translation>
    </message>
    <message>
        <source>in the open database</source>
        <translation>en la base de datos abierta</translation>
    </message>
    <message>
        <source>new</source>
        <translation>nuevo</translation>
    </message>
    <message>
        <source>TV, service %1</source>
        <translation>TV, servicio %1</translation>
    </message>
    <message>
        <source>Radio, service %1</source>
        <translation>Radio, servicio %1</translation>
    </message>
    <message>
        <source>Taking adds %1 satellites, %2 transponders, %3 TV and %4 radio channels.</source>
        <translation>Al tomarlos se añaden %1 satélites, %2 transpondedores, %3 canales de TV y %4 de radio.</translation>
    </message>
    <message>
        <source>This does not fit into the open database:
%1</source>
        <translation>Esto no cabe en la base de datos abierta:
%1</translation>
    </message>
    <message>
        <source>The open database has all of these already.</source>
        <translation>La base de datos abierta ya contiene todo esto.</translation>
    </message>
    <message>
        <source>Taken: %1 satellites, %2 transponders, %3 TV and %4 radio channels.</source>
        <translation>Tomados: %1 satélites, %2 transpondedores, %3 canales de TV y %4 de radio.</translation>
    </message>
</context>
<context>
    <name>quillon::TransponderChoiceDialog</name>
    <message>
        <source>Move to Transponder</source>
        <translation>Mover a transpondedor</translation>
    </message>
    <message>
        <source>Move the selected channel to this transponder:</source>
        <translation>Mover el canal seleccionado a este transpondedor:</translation>
    </message>
    <message>
        <source>Move the %1 selected channels to this transponder:</source>
        <translation>Mover los %1 canales seleccionados a este transpondedor:</translation>
    </message>
    <message>
        <source>Satellite:</source>
        <translation>Satélite:</translation>
    </message>
    <message>
        <source>Transponder:</source>
        <translation>Transpondedor:</translation>
    </message>
</context>
<context>
    <name>quillon::TransponderImportDialog</name>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>Sin cambios</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Keep: a channel uses it</source>
        <translation>Conservar: lo usa un canal</translation>
    </message>
    <message>
        <source>Keep: %1 channels use it</source>
        <translation>Conservar: lo usan %1 canales</translation>
    </message>
    <message>
        <source>Skip: duplicate</source>
        <translation>Omitir: duplicado</translation>
    </message>
    <message>
        <source>Skip: no room</source>
        <translation>Omitir: sin espacio</translation>
    </message>
    <message>
        <source>Import Transponders</source>
        <translation>Importar transpondedores</translation>
    </message>
    <message>
        <source>1 transponder</source>
        <translation>1 transpondedor</translation>
    </message>
    <message>
        <source>%1 transponders</source>
        <translation>%1 transpondedores</translation>
    </message>
    <message>
        <source>&amp;Remove missing: the satellite&apos;s transponders the list lacks (those channels use stay)</source>
        <translation>&amp;Eliminar los que faltan: los transpondedores del satélite que no están en la lista (se mantienen los que usan canales)</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambio</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transpondedor</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Actual</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Aplicar</translation>
    </message>
    <message>
        <source>Satellite:</source>
        <translation>Satélite:</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Archivo:</translation>
    </message>
    <message>
        <source>Satellite of the &amp;list:</source>
        <translation>Satélite de la &amp;lista:</translation>
    </message>
    <message>
        <source> (circular %1)</source>
        <translation> (circular %1)</translation>
    </message>
    <message>
        <source>left</source>
        <translation>izquierda</translation>
    </message>
    <message>
        <source>right</source>
        <translation>derecha</translation>
    </message>
    <message>
        <source>Skip: DVB-S2 or out of range</source>
        <translation>Omitir: DVB-S2 o fuera de rango</translation>
    </message>
    <message>
        <source>Skip: unknown FEC</source>
        <translation>Omitir: FEC desconocido</translation>
    </message>
    <message>
        <source>Skip: unreadable</source>
        <translation>Omitir: ilegible</translation>
    </message>
</context>
</TS>
