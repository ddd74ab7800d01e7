<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AppMessages</name>
    <message>
        <source>Untitled</source>
        <translation>Без имени</translation>
    </message>
    <message>
        <source>STB Files (*.cdb)</source>
        <translation>Файлы ресивера (*.cdb)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Экспорт в PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>Файлы PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The channel lists could not be printed: the printer did not start.</source>
        <translation>Не удалось напечатать списки каналов: принтер не запустился.</translation>
    </message>
    <message>
        <source>Failed to write the PDF file %1: %2</source>
        <translation>Не удалось записать файл PDF %1: %2</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Import Channel Order</source>
        <translation>Импорт порядка каналов</translation>
    </message>
    <message>
        <source>Channel Orders (*.csv *.cdb)</source>
        <translation>Порядок каналов (*.csv *.cdb)</translation>
    </message>
    <message>
        <source>Failed to export the database.</source>
        <translation>Не удалось экспортировать базу данных.</translation>
    </message>
    <message>
        <source>Cannot take a channel order from &apos;%1&apos;: %2.</source>
        <translation>Не удалось взять порядок каналов из «%1»: %2.</translation>
    </message>
    <message>
        <source>Compare With</source>
        <translation>Сравнить с</translation>
    </message>
    <message>
        <source>Cannot compare with &apos;%1&apos;: %2.</source>
        <translation>Не удалось сравнить с «%1»: %2.</translation>
    </message>
    <message>
        <source>Compare the received database with the one that was open before the download?</source>
        <translation>Сравнить полученную базу данных с той, что была открыта до загрузки из ресивера?</translation>
    </message>
    <message>
        <source>the database before the download</source>
        <translation>база данных до загрузки из ресивера</translation>
    </message>
    <message>
        <source>Import Transponders</source>
        <translation>Импорт транспондеров</translation>
    </message>
    <message>
        <source>Transponder Lists (*.xml *.ini)</source>
        <translation>Списки транспондеров (*.xml *.ini)</translation>
    </message>
    <message>
        <source>Cannot read a transponder list from &apos;%1&apos;: %2.</source>
        <translation>Не удалось прочитать список транспондеров из «%1»: %2.</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Сохранить изменения в %1?</translation>
    </message>
    <message>
        <source>Discard the changes and reload %1?</source>
        <translation>Отменить изменения и загрузить %1 заново?</translation>
    </message>
    <message>
        <source>Failed to open document.</source>
        <translation>Не удалось открыть документ.</translation>
    </message>
    <message>
        <source>Failed to save document.</source>
        <translation>Не удалось сохранить документ.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a channel database.</source>
        <translation>«%1» не является базой данных каналов.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is shorter than a channel database: the last %2 bytes are missing and read as erased.</source>
        <translation>Файл «%1» короче базы данных каналов: последних байтов (%2) нет, они прочитаны как стёртые.</translation>
    </message>
    <message>
        <source>The %1 channel list&apos;s count is damaged; Channel &gt; Check Database can recover %2 channels.</source>
        <translation>Счётчик списка каналов (%1) повреждён; команда «Канал &gt; Проверить базу данных» может восстановить каналы (%2).</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>CAP</translation>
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
        <translation>Последний файл</translation>
    </message>
    <message>
        <source>About Tunerdesk</source>
        <translation>О программе Tunerdesk</translation>
    </message>
    <message>
        <source>Quillon Tools Version 2.1</source>
        <translation>Quillon Tools, версия 2.1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>radio</source>
        <translation>радио</translation>
    </message>
    <message>
        <source>JSON, every list (*.json)</source>
        <translation>JSON, все списки (*.json)</translation>
    </message>
    <message>
        <source>CSV, TV channels (*.csv)</source>
        <translation>CSV, TV-каналы (*.csv)</translation>
    </message>
    <message>
        <source>CSV, radio channels (*.csv)</source>
        <translation>CSV, радиоканалы (*.csv)</translation>
    </message>
    <message>
        <source>CSV, favourite lists (*.csv)</source>
        <translation>CSV, списки избранного (*.csv)</translation>
    </message>
    <message>
        <source>CSV, satellites (*.csv)</source>
        <translation>CSV, спутники (*.csv)</translation>
    </message>
    <message>
        <source>CSV, transponders (*.csv)</source>
        <translation>CSV, транспондеры (*.csv)</translation>
    </message>
    <message>
        <source>satellites.xml, satellites and transponders (*.xml)</source>
        <translation>satellites.xml, спутники и транспондеры (*.xml)</translation>
    </message>
    <message>
        <source>The file it replaces could not be kept as a backup: %1</source>
        <translation>Не удалось сохранить заменяемый файл как резервную копию: %1</translation>
    </message>
    <message>
        <source>%1: not a regular file</source>
        <translation>%1: это не обычный файл</translation>
    </message>
    <message>
        <source>&amp;Character Set</source>
        <translation>&amp;Кодировка</translation>
    </message>
    <message>
        <source>&amp;Automatic (from the language)</source>
        <translation>&amp;Автоматически (по языку)</translation>
    </message>
    <message>
        <source>Read and write satellite names in the character set of your language: %1</source>
        <translation>Читать и записывать имена спутников в кодировке вашего языка: %1</translation>
    </message>
    <message>
        <source>Read and write satellite names in this character set</source>
        <translation>Читать и записывать имена спутников в этой кодировке</translation>
    </message>
    <message>
        <source>Take From Another Database</source>
        <translation>Взять из другой базы данных</translation>
    </message>
    <message>
        <source>Cannot take channels from &apos;%1&apos;: %2.</source>
        <translation>Не удалось взять каналы из «%1»: %2.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; was shorter than a channel database: its last %2 bytes were read as erased. Uploading it replaces the receiver&apos;s %3 with erased data. Upload it anyway?</source>
        <translation>Файл «%1» был короче базы данных каналов: его последние байты (%2) прочитаны как стёртые. Передача в ресивер заменит данные ресивера (%3) стёртыми данными. Всё равно передать?</translation>
    </message>
    <message>
        <source>HD Tunerdesk Editor</source>
        <translation>Редактор HD Tunerdesk</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Сохранено: %1</translation>
    </message>
    <message>
        <source>Reverted to %1</source>
        <translation>Восстановлено из %1</translation>
    </message>
    <message>
        <source>Imported the channel order of %1</source>
        <translation>Импортирован порядок каналов из %1</translation>
    </message>
    <message>
        <source>Check Database...</source>
        <translation>Проверить базу данных...</translation>
    </message>
</context>
<context>
    <name>ChannelReport</name>
    <message>
        <source>1 channel</source>
        <translation>1 канал</translation>
    </message>
    <message>
        <source>%1 channels</source>
        <translation>Каналов: %1</translation>
    </message>
    <message>
        <source>%1 (continued)</source>
        <translation>%1 (продолжение)</translation>
    </message>
    <message>
        <source>No channels</source>
        <translation>Нет каналов</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Страница %1 из %2</translation>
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
        <translation>Радио</translation>
    </message>
    <message>
        <source>%1 %2 &quot;%3&quot;</source>
        <translation>%1 %2 «%3»</translation>
    </message>
    <message>
        <source>%1 record %2 &quot;%3&quot;</source>
        <translation>Канал «%3» (%1, запись %2)</translation>
    </message>
    <message>
        <source>Satellite %1 &quot;%2&quot;</source>
        <translation>Спутник %1 «%2»</translation>
    </message>
    <message>
        <source>Transponder %1 (%2 %3, satellite id %4)</source>
        <translation>Транспондер %1 (%2 %3, ID спутника %4)</translation>
    </message>
    <message>
        <source>transponder %1 (%2 %3, satellite id %4)</source>
        <translation>транспондер %1 (%2 %3, ID спутника %4)</translation>
    </message>
    <message>
        <source>Favourite list %1 &quot;%2&quot;</source>
        <translation>Список избранного %1 «%2»</translation>
    </message>
    <message>
        <source>%1 record %2 (outside the table)</source>
        <translation>Канал в записи %2 (%1, вне таблицы)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>its satellite lists 200 transponders already</source>
        <translation>в его спутнике уже 200 транспондеров</translation>
    </message>
    <message>
        <source>its satellite id is above 127</source>
        <translation>ID его спутника больше 127</translation>
    </message>
    <message>
        <source>no satellite has its id and the satellite table is full</source>
        <translation>ни у одного спутника нет его ID, а таблица спутников заполнена</translation>
    </message>
    <message>
        <source>the satellite added for its id lists 200 transponders already</source>
        <translation>в спутнике, добавленном для его ID, уже 200 транспондеров</translation>
    </message>
    <message>
        <source>Duplicate channels</source>
        <translation>Повторяющиеся каналы</translation>
    </message>
    <message>
        <source>Order-list entries outside the table</source>
        <translation>Записи списков порядка вне таблицы</translation>
    </message>
    <message>
        <source>Order-list entries at free records</source>
        <translation>Записи списков порядка, указывающие на свободные записи</translation>
    </message>
    <message>
        <source>Order-list entries repeating a record</source>
        <translation>Записи списков порядка, повторяющие запись</translation>
    </message>
    <message>
        <source>Channels no order list shows</source>
        <translation>Каналы, которых нет ни в одном списке порядка</translation>
    </message>
    <message>
        <source>Channels on a transponder outside the table</source>
        <translation>Каналы на транспондере вне таблицы</translation>
    </message>
    <message>
        <source>Channels on a free transponder</source>
        <translation>Каналы на свободном транспондере</translation>
    </message>
    <message>
        <source>Channels whose transponder names no satellite</source>
        <translation>Каналы, чей транспондер не указывает ни на один спутник</translation>
    </message>
    <message>
        <source>Transponders in use that no satellite lists</source>
        <translation>Используемые транспондеры, которых нет ни в одном спутнике</translation>
    </message>
    <message>
        <source>Transponders in use that no satellite lists or can take</source>
        <translation>Используемые транспондеры, которых нет ни в одном спутнике и которые ни один спутник не может принять</translation>
    </message>
    <message>
        <source>Satellites listing more than 200 transponders</source>
        <translation>Спутники, в которых больше 200 транспондеров</translation>
    </message>
    <message>
        <source>Satellites listing a transponder outside the table</source>
        <translation>Спутники, ссылающиеся на транспондер вне таблицы</translation>
    </message>
    <message>
        <source>Satellites listing a free transponder</source>
        <translation>Спутники, ссылающиеся на свободный транспондер</translation>
    </message>
    <message>
        <source>Transponders listed more than once</source>
        <translation>Транспондеры, указанные более одного раза</translation>
    </message>
    <message>
        <source>Transponders no channel uses</source>
        <translation>Транспондеры, которые не использует ни один канал</translation>
    </message>
    <message>
        <source>Duplicate satellite ids</source>
        <translation>Повторяющиеся ID спутников</translation>
    </message>
    <message>
        <source>Satellite ids above 127</source>
        <translation>ID спутников больше 127</translation>
    </message>
    <message>
        <source>Satellite id flags that disagree with the table</source>
        <translation>Флаги ID спутников, не совпадающие с таблицей</translation>
    </message>
    <message>
        <source>Stored satellite CRC</source>
        <translation>Сохранённая CRC спутников</translation>
    </message>
    <message>
        <source>Favourites no order list shows</source>
        <translation>Избранное, которого нет ни в одном списке порядка</translation>
    </message>
    <message>
        <source>Favourites repeated in a list</source>
        <translation>Повторы в списке избранного</translation>
    </message>
    <message>
        <source>Favourite bits that disagree with the lists</source>
        <translation>Биты избранного, не совпадающие со списками</translation>
    </message>
    <message>
        <source>Counts the load set to 0</source>
        <translation>Счётчики, обнулённые при загрузке</translation>
    </message>
    <message>
        <source>Favourite entries the load replaced</source>
        <translation>Записи избранного, заменённые при загрузке</translation>
    </message>
    <message>
        <source>%1 %2: record %3 is outside the %4 table (%5 records)</source>
        <translation>%1 %2: запись %3 вне таблицы %4 (записей: %5)</translation>
    </message>
    <message>
        <source>%1 %2: record %3 is already channel %4</source>
        <translation>%1 %2: запись %3 уже является каналом %4</translation>
    </message>
    <message>
        <source>%1 %2: record %3 is a free slot</source>
        <translation>%1 %2: запись %3 — свободная ячейка</translation>
    </message>
    <message>
        <source>%1 is in use, but no order list shows it</source>
        <translation>%1 используется, но его нет ни в одном списке порядка</translation>
    </message>
    <message>
        <source>%1: transponder %2 is outside the table</source>
        <translation>%1: транспондер %2 вне таблицы</translation>
    </message>
    <message>
        <source>%1: transponder %2 is a free slot</source>
        <translation>%1: транспондер %2 — свободная ячейка</translation>
    </message>
    <message>
        <source>%1: %2 names no satellite</source>
        <translation>%1: %2 не указывает ни на один спутник</translation>
    </message>
    <message>
        <source>%1: the same channel as %2 (%3, service id %4)</source>
        <translation>%1: тот же канал, что и %2 (%3, Service ID %4)</translation>
    </message>
    <message>
        <source>%1: id %2 is above 127</source>
        <translation>%1: ID %2 больше 127</translation>
    </message>
    <message>
        <source>%1: id %2 is also the id of %3</source>
        <translation>%1: ID %2 также принадлежит %3</translation>
    </message>
    <message>
        <source>%1: lists %2 transponders, more than 200</source>
        <translation>%1: транспондеров %2, больше 200</translation>
    </message>
    <message>
        <source>%1, transponder row %2: index %3 is outside the table</source>
        <translation>%1, строка транспондера %2: индекс %3 вне таблицы</translation>
    </message>
    <message>
        <source>%1, transponder row %2: slot %3 is free</source>
        <translation>%1, строка транспондера %2: ячейка %3 свободна</translation>
    </message>
    <message>
        <source>%1, transponder row %2: %3 is already row %4</source>
        <translation>%1, строка транспондера %2: %3 уже есть в строке %4</translation>
    </message>
    <message>
        <source>%1, transponder row %2: %3 is listed by %4</source>
        <translation>%1, строка транспондера %2: %3 указан в %4</translation>
    </message>
    <message>
        <source>%1 is in use by channels, but no satellite lists it, and %2</source>
        <translation>%1 используется каналами, но его нет ни в одном спутнике, и %2</translation>
    </message>
    <message>
        <source>%1 is in use, but no satellite lists it%2</source>
        <translation>%1 занят, но его нет ни в одном спутнике%2</translation>
    </message>
    <message>
        <source>; no channel uses it</source>
        <translation>; ни один канал его не использует</translation>
    </message>
    <message>
        <source>%1, transponder row %2: %3 carries no channel</source>
        <translation>%1, строка транспондера %2: на %3 нет каналов</translation>
    </message>
    <message>
        <source>Satellite id %1 is marked as taken, but no satellite has it</source>
        <translation>ID спутника %1 помечен как занятый, но такого спутника нет</translation>
    </message>
    <message>
        <source>Satellite id %1 is marked as free, but %2 has it</source>
        <translation>ID спутника %1 помечен как свободный, но он есть у %2</translation>
    </message>
    <message>
        <source>%1, entry %2: %3 names no channel</source>
        <translation>%1, запись %2: %3 не указывает ни на один канал</translation>
    </message>
    <message>
        <source>%1, entry %2: %3 is already entry %4</source>
        <translation>%1, запись %2: %3 уже есть в записи %4</translation>
    </message>
    <message>
        <source>%1: its favourite bits name lists %2, but the lists that hold it are %3</source>
        <translation>%1: биты избранного указывают на списки %2, но он находится в списках %3</translation>
    </message>
    <message>
        <source>The satellite table has no marker (0x%1 0x%2 instead of 0xA5 0xA5)</source>
        <translation>У таблицы спутников нет маркера (0x%1 0x%2 вместо 0xA5 0xA5)</translation>
    </message>
    <message>
        <source>The stored satellite CRC 0x%1 does not match the table (0x%2)</source>
        <translation>Сохранённая CRC спутников 0x%1 не совпадает с таблицей (0x%2)</translation>
    </message>
    <message>
        <source>The %1 order list&apos;s count %2 is outside 0 to %3; it was loaded as 0</source>
        <translation>Счётчик списка порядка (%1) равен %2 и выходит за пределы 0–%3; загружен как 0</translation>
    </message>
    <message>
        <source>%1: its count %2 is outside 0 to 150; it was loaded as 0</source>
        <translation>%1: счётчик %2 выходит за пределы 0–150; загружен как 0</translation>
    </message>
    <message>
        <source>%1, entry %2: %3; it was loaded as TV record 0</source>
        <translation>%1, запись %2: %3; загружена как TV-запись 0</translation>
    </message>
    <message>
        <source>%1: entry %2 removed (0x%3 was outside its table)</source>
        <translation>%1: запись %2 удалена (0x%3 вне своей таблицы)</translation>
    </message>
    <message>
        <source>%1: entry %2 (0x%3, outside its table) accepted as loaded</source>
        <translation>%1: запись %2 (0x%3, вне своей таблицы) принята в загруженном виде</translation>
    </message>
    <message>
        <source>The %1 order list&apos;s count %2 is written as %3, the channels it now lists</source>
        <translation>Счётчик списка порядка (%1) %2 записан как %3 — по числу каналов в списке</translation>
    </message>
    <message>
        <source>%1: count %2 is written as %3, the entries it now holds</source>
        <translation>%1: счётчик %2 записан как %3 — по числу записей в списке</translation>
    </message>
    <message>
        <source>The satellite CRC is written anew (0x%1)</source>
        <translation>CRC спутников записана заново (0x%1)</translation>
    </message>
    <message>
        <source>%1: transponder count %2 cut to 200</source>
        <translation>%1: число транспондеров %2 уменьшено до 200</translation>
    </message>
    <message>
        <source>outside the table</source>
        <translation>вне таблицы</translation>
    </message>
    <message>
        <source>a free slot</source>
        <translation>свободная ячейка</translation>
    </message>
    <message>
        <source>listed elsewhere</source>
        <translation>указан в другом месте</translation>
    </message>
    <message>
        <source>%1: transponder row %2 (index %3, %4) removed</source>
        <translation>%1: строка транспондера %2 (индекс %3, %4) удалена</translation>
    </message>
    <message>
        <source>%1: released; no channel uses it</source>
        <translation>%1: освобождён; ни один канал его не использует</translation>
    </message>
    <message>
        <source>%1: listed again under %2, whose id it carries</source>
        <translation>%1: снова указан в %2, ID которого он несёт</translation>
    </message>
    <message>
        <source>%1 added for satellite id %2, which transponders in use carry</source>
        <translation>%1 добавлен для ID спутника %2, который несут используемые транспондеры</translation>
    </message>
    <message>
        <source>%1: listed under %2</source>
        <translation>%1: указан в %2</translation>
    </message>
    <message>
        <source>%1 listed again %2</source>
        <translation>%1 снова внесён %2</translation>
    </message>
    <message>
        <source>from past the list&apos;s count</source>
        <translation>в список из-за пределов его счётчика</translation>
    </message>
    <message>
        <source>at the end of its list</source>
        <translation>в конец своего списка</translation>
    </message>
    <message>
        <source>already listed</source>
        <translation>уже в списке</translation>
    </message>
    <message>
        <source>%1 %2: entry removed (record %3, %4)</source>
        <translation>%1 %2: элемент удалён (запись %3, %4)</translation>
    </message>
    <message>
        <source>%1 removed, a duplicate of %2%3</source>
        <translation>%1 удалён как дубликат %2%3</translation>
    </message>
    <message>
        <source> (favourite lists %1 now hold it)</source>
        <translation> (теперь он в списках избранного %1)</translation>
    </message>
    <message>
        <source>no channel</source>
        <translation>нет канала</translation>
    </message>
    <message>
        <source>already in the list</source>
        <translation>уже в списке</translation>
    </message>
    <message>
        <source>%1: entry %2 (%3, %4) removed</source>
        <translation>%1: запись %2 (%3, %4) удалена</translation>
    </message>
    <message>
        <source>%1: favourite bits set to lists %2 (were %3)</source>
        <translation>%1: биты избранного установлены на списки %2 (было %3)</translation>
    </message>
    <message>
        <source>Satellite id %1 marked as %2</source>
        <translation>ID спутника %1 помечен как %2</translation>
    </message>
    <message>
        <source>taken</source>
        <translation>занятый</translation>
    </message>
    <message>
        <source>free</source>
        <translation>свободный</translation>
    </message>
    <message>
        <source>Channels of the same service (Channel &gt; Find Duplicates)</source>
        <translation>Каналы одного и того же сервиса (Канал &gt; Найти дубликаты)</translation>
    </message>
    <message>
        <source>%1: the same service as %2 (%3, service id %4)</source>
        <translation>%1: тот же сервис, что и %2 (%3, Service ID %4)</translation>
    </message>
</context>
<context>
    <name>CodePage</name>
    <message>
        <source>unknown code page &apos;%1&apos;</source>
        <translation>неизвестная кодовая страница «%1»</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a code page in which ASCII is itself; use a single- or double-byte code page (such as CP1252, CP1251 or CP932) or UTF-8</source>
        <translation>«%1» — не кодовая страница, совместимая с ASCII; используйте одно- или двухбайтовую кодовую страницу (например, CP1252, CP1251 или CP932) либо UTF-8</translation>
    </message>
    <message>
        <source>QUILLON_CODEPAGE: %1; satellite names use the code page of the language, %2</source>
        <translation>QUILLON_CODEPAGE: %1; для имён спутников используется кодовая страница языка, %2</translation>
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
        <translation>%1, запись %2</translation>
    </message>
    <message>
        <source>record %1</source>
        <translation>запись %1</translation>
    </message>
    <message>
        <source>renamed from &apos;%1&apos;</source>
        <translation>прежнее имя «%1»</translation>
    </message>
    <message>
        <source>%1 added at %2</source>
        <translation>Добавлено под № %2: %1</translation>
    </message>
    <message>
        <source>%1 added</source>
        <translation>Добавлено: %1</translation>
    </message>
    <message>
        <source>%1 removed from %2</source>
        <translation>Удалено с № %2: %1</translation>
    </message>
    <message>
        <source>%1 removed</source>
        <translation>Удалено: %1</translation>
    </message>
    <message>
        <source>%1 moved from %2 to %3</source>
        <translation>Перемещено с № %2 на № %3: %1</translation>
    </message>
    <message>
        <source>%1 changed: %2</source>
        <translation>Изменено (%1): %2</translation>
    </message>
</context>
<context>
    <name>ContextMenus</name>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Delete Channels on This Satellite</source>
        <translation>Удалить каналы этого спутника</translation>
    </message>
    <message>
        <source>Delete Channels on This Transponder</source>
        <translation>Удалить каналы этого транспондера</translation>
    </message>
    <message>
        <source>Cut             ( Ctrl + X )</source>
        <translation>Вырезать (Ctrl+X)</translation>
    </message>
    <message>
        <source>Copy           (Ctrl + C )</source>
        <translation>Копировать (Ctrl+C)</translation>
    </message>
    <message>
        <source>Paste          (Ctrl + V)</source>
        <translation>Вставить (Ctrl+V)</translation>
    </message>
    <message>
        <source>Go to X</source>
        <translation>Перейти к номеру</translation>
    </message>
    <message>
        <source>Move to X</source>
        <translation>Переместить на номер</translation>
    </message>
    <message>
        <source>Search Channel Name</source>
        <translation>Поиск канала по имени</translation>
    </message>
    <message>
        <source>Add to Fav List</source>
        <translation>Добавить в список избранного</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>Переместить в начало</translation>
    </message>
    <message>
        <source>Move to Bottom</source>
        <translation>Переместить в конец</translation>
    </message>
    <message>
        <source>Sort...</source>
        <translation>Сортировка...</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Заблокировать</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Разблокировать</translation>
    </message>
    <message>
        <source>Cut           ( Ctrl + X )</source>
        <translation>Вырезать (Ctrl+X)</translation>
    </message>
    <message>
        <source>Copy         (Ctrl + C )</source>
        <translation>Копировать (Ctrl+C)</translation>
    </message>
    <message>
        <source>Paste         (Ctrl + V)</source>
        <translation>Вставить (Ctrl+V)</translation>
    </message>
    <message>
        <source>View Other Fav List</source>
        <translation>Показать другой список избранного</translation>
    </message>
    <message>
        <source>Edit the current row</source>
        <translation>Изменить текущую строку</translation>
    </message>
    <message>
        <source>Delete the selected rows</source>
        <translation>Удалить выбранные строки</translation>
    </message>
    <message>
        <source>Copy the selected rows</source>
        <translation>Копировать выбранные строки</translation>
    </message>
    <message>
        <source>Cut the selected rows, to paste them elsewhere</source>
        <translation>Вырезать выбранные строки, чтобы вставить их в другом месте</translation>
    </message>
    <message>
        <source>Paste the rows cut or copied</source>
        <translation>Вставить вырезанные или скопированные строки</translation>
    </message>
    <message>
        <source>Cancel a cut</source>
        <translation>Отменить вырезание</translation>
    </message>
    <message>
        <source>Move the selected rows one row up</source>
        <translation>Переместить выбранные строки на одну строку вверх</translation>
    </message>
    <message>
        <source>Move the selected rows one row down</source>
        <translation>Переместить выбранные строки на одну строку вниз</translation>
    </message>
    <message>
        <source>Move the selected rows to the top</source>
        <translation>Переместить выбранные строки в начало</translation>
    </message>
    <message>
        <source>Move the selected rows to the bottom</source>
        <translation>Переместить выбранные строки в конец</translation>
    </message>
</context>
<context>
    <name>DialogTexts</name>
    <message>
        <source>Enter a positive integer.</source>
        <translation>Введите целое положительное число.</translation>
    </message>
    <message>
        <source>Enter an integer between %1 and %2.</source>
        <translation>Введите целое число от %1 до %2.</translation>
    </message>
    <message>
        <source>Enter no more than %1 characters.</source>
        <translation>Введите не более %1 символов.</translation>
    </message>
    <message>
        <source>Edit Channel</source>
        <translation>Изменение канала</translation>
    </message>
    <message>
        <source>Add New Satellite</source>
        <translation>Новый спутник</translation>
    </message>
    <message>
        <source>Satellite Edit</source>
        <translation>Изменение спутника</translation>
    </message>
    <message>
        <source>TP Edit - %1</source>
        <translation>Изменение TP — %1</translation>
    </message>
    <message>
        <source>TP New - %1</source>
        <translation>Новый TP — %1</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Вертикальная</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Горизонтальная</translation>
    </message>
    <message>
        <source>Find Channel Name</source>
        <translation>Поиск канала по имени</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Следующий</translation>
    </message>
    <message>
        <source>Prev</source>
        <translation>Предыдущий</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Go to Line</source>
        <translation>Переход к номеру</translation>
    </message>
    <message>
        <source>Go to..</source>
        <translation>Перейти к:</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Перейти</translation>
    </message>
    <message>
        <source>Channel Move</source>
        <translation>Перемещение канала</translation>
    </message>
    <message>
        <source>Move to..</source>
        <translation>Переместить на:</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Переместить</translation>
    </message>
    <message>
        <source>Channel Name :</source>
        <translation>Имя канала:</translation>
    </message>
    <message>
        <source>Video PID :</source>
        <translation>PID видео:</translation>
    </message>
    <message>
        <source>Audio PID :</source>
        <translation>PID аудио:</translation>
    </message>
    <message>
        <source>PCR PID :</source>
        <translation>PID PCR:</translation>
    </message>
    <message>
        <source>VIDEO CODEC:</source>
        <translation>Видеокодек:</translation>
    </message>
    <message>
        <source>AUDIO CODEC:</source>
        <translation>Аудиокодек:</translation>
    </message>
    <message>
        <source>Service ID:</source>
        <translation>ID сервиса:</translation>
    </message>
    <message>
        <source>Provider :</source>
        <translation>Провайдер:</translation>
    </message>
    <message>
        <source>Parent Lock</source>
        <translation>Родительская блокировка</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>UnLock</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Satellite Name</source>
        <translation>Имя спутника</translation>
    </message>
    <message>
        <source>LNB Type</source>
        <translation>Тип LNB</translation>
    </message>
    <message>
        <source>LNB Freq</source>
        <translation>Частота LNB</translation>
    </message>
    <message>
        <source>DiSEqC</source>
        <translation>DiSEqC</translation>
    </message>
    <message>
        <source>22Khz Tone</source>
        <translation>Тон 22 кГц</translation>
    </message>
    <message>
        <source>0/12 Switch</source>
        <translation>Переключатель 0/12 В</translation>
    </message>
    <message>
        <source>LNB Power</source>
        <translation>Питание LNB</translation>
    </message>
    <message>
        <source>Search Mode</source>
        <translation>Режим поиска</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Частота</translation>
    </message>
    <message>
        <source>SymbolRate</source>
        <translation>Символьная скорость</translation>
    </message>
    <message>
        <source>Polar</source>
        <translation>Поляризация</translation>
    </message>
    <message>
        <source>FEC</source>
        <translation>FEC</translation>
    </message>
    <message>
        <source>The character set %1 has no &quot;%2&quot;: the receiver would show &quot;?&quot; in its place. Change the name, or choose another character set under View &gt; Character Set.</source>
        <translation>В кодировке %1 нет символа «%2»: ресивер покажет вместо него «?». Измените имя или выберите другую кодировку в меню «Вид &gt; Кодировка».</translation>
    </message>
    <message>
        <source>Arabic (Windows-1256)</source>
        <translation>Арабская (Windows-1256)</translation>
    </message>
    <message>
        <source>Baltic (Windows-1257)</source>
        <translation>Балтийская (Windows-1257)</translation>
    </message>
    <message>
        <source>Central European (Windows-1250)</source>
        <translation>Центральноевропейская (Windows-1250)</translation>
    </message>
    <message>
        <source>Chinese Simplified (GBK, 936)</source>
        <translation>Китайская упрощённая (GBK, 936)</translation>
    </message>
    <message>
        <source>Chinese Traditional (Big5, 950)</source>
        <translation>Китайская традиционная (Big5, 950)</translation>
    </message>
    <message>
        <source>Cyrillic (Windows-1251)</source>
        <translation>Кириллица (Windows-1251)</translation>
    </message>
    <message>
        <source>Greek (Windows-1253)</source>
        <translation>Греческая (Windows-1253)</translation>
    </message>
    <message>
        <source>Hebrew (Windows-1255)</source>
        <translation>Иврит (Windows-1255)</translation>
    </message>
    <message>
        <source>Japanese (Shift-JIS, 932)</source>
        <translation>Японская (Shift-JIS, 932)</translation>
    </message>
    <message>
        <source>Korean (949)</source>
        <translation>Корейская (949)</translation>
    </message>
    <message>
        <source>Thai (Windows-874)</source>
        <translation>Тайская (Windows-874)</translation>
    </message>
    <message>
        <source>Turkish (Windows-1254)</source>
        <translation>Турецкая (Windows-1254)</translation>
    </message>
    <message>
        <source>Vietnamese (Windows-1258)</source>
        <translation>Вьетнамская (Windows-1258)</translation>
    </message>
    <message>
        <source>Western European (Windows-1252)</source>
        <translation>Западноевропейская (Windows-1252)</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>ВЫКЛ</translation>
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
        <translation>СТАНДАРТ</translation>
    </message>
    <message>
        <source>UNIVERSAL</source>
        <translation>УНИВЕРСАЛ</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ВКЛ</translation>
    </message>
</context>
<context>
    <name>Duplicates</name>
    <message>
        <source>The same service</source>
        <translation>Тот же сервис</translation>
    </message>
    <message>
        <source>The same name</source>
        <translation>То же имя</translation>
    </message>
    <message>
        <source>SD and HD versions</source>
        <translation>Версии SD и HD</translation>
    </message>
</context>
<context>
    <name>HistoryMessages</name>
    <message>
        <source>The transfer succeeded, but the receiver&apos;s history could not be kept: %1</source>
        <translation>Передача выполнена успешно, но историю ресивера сохранить не удалось: %1</translation>
    </message>
    <message>
        <source>At its latest download the receiver held %1 TV and %2 radio channels; this upload sends %3 TV and %4 radio channels and replaces them. Upload anyway?</source>
        <translation>При последней загрузке из ресивера в нём было TV-каналов: %1, радиоканалов: %2; эта передача отправляет TV-каналов: %3, радиоканалов: %4 и заменяет их. Всё равно передать?</translation>
    </message>
    <message>
        <source>Restore your lists from the upload of %1?</source>
        <translation>Восстановить ваши списки из передачи в ресивер от %1?</translation>
    </message>
    <message>
        <source>Delete the download of %1 from the receiver&apos;s history?</source>
        <translation>Удалить загрузку из ресивера от %1 из истории ресивера?</translation>
    </message>
    <message>
        <source>Delete the upload of %1 from the receiver&apos;s history?</source>
        <translation>Удалить передачу в ресивер от %1 из истории ресивера?</translation>
    </message>
    <message>
        <source>the download of %1</source>
        <translation>загрузкой из ресивера от %1</translation>
    </message>
    <message>
        <source>the upload of %1</source>
        <translation>передачей в ресивер от %1</translation>
    </message>
    <message>
        <source>Cannot read the snapshot &apos;%1&apos;: %2</source>
        <translation>Не удалось прочитать снимок «%1»: %2</translation>
    </message>
    <message>
        <source>The receiver&apos;s history could not be changed: %1</source>
        <translation>Не удалось изменить историю ресивера: %1</translation>
    </message>
    <message>
        <source>Failed to write &apos;%1&apos;: %2</source>
        <translation>Не удалось записать «%1»: %2</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>Matched %1 channel; every channel matched.</source>
        <translation>Сопоставлено каналов: %1; сопоставлены все каналы.</translation>
    </message>
    <message>
        <source>Matched %1 channels; every channel matched.</source>
        <translation>Сопоставлено каналов: %1; сопоставлены все каналы.</translation>
    </message>
    <message>
        <source>%1, ... (%2 more)</source>
        <translation>%1, ... (ещё %2)</translation>
    </message>
    <message>
        <source>Matched %1 channel; %2 not matched: %3.</source>
        <translation>Сопоставлено каналов: %1; не сопоставлено (%2): %3.</translation>
    </message>
    <message>
        <source>Matched %1 channels; %2 not matched: %3.</source>
        <translation>Сопоставлено каналов: %1; не сопоставлено (%2): %3.</translation>
    </message>
    <message>
        <source>%1 channel of the order file is not in this database.</source>
        <translation>Каналов из файла порядка, которых нет в этой базе данных: %1.</translation>
    </message>
    <message>
        <source>%1 channels of the order file are not in this database.</source>
        <translation>Каналов из файла порядка, которых нет в этой базе данных: %1.</translation>
    </message>
    <message>
        <source>The favourite lists were taken over for the matched channels.</source>
        <translation>Для сопоставленных каналов перенесены списки избранного.</translation>
    </message>
    <message>
        <source>%1 favourite entries did not fit: a favourite list holds at most 150 channels.</source>
        <translation>Не поместилось записей избранного: %1 — в списке избранного не более 150 каналов.</translation>
    </message>
    <message>
        <source>; duplicate rows collapsed %1</source>
        <translation>; объединено повторяющихся строк: %1</translation>
    </message>
    <message>
        <source>; circular rows (right as V, left as H) %1</source>
        <translation>; строк с круговой поляризацией (правая как V, левая как H): %1</translation>
    </message>
    <message>
        <source>Imported transponders: %1</source>
        <translation>Импорт транспондеров: %1</translation>
    </message>
    <message>
        <source>the transponder table is full: %1 of %2</source>
        <translation>таблица транспондеров заполнена: %1 из %2</translation>
    </message>
    <message>
        <source>%1; %2 transponder no channel uses can be released with Transponder &gt; Remove Unused... or quillon-tool fix IN OUT --release-unused</source>
        <translation>%1; %2 транспондер, который не использует ни один канал, можно освободить командой «Транспондер &gt; Удалить неиспользуемые...» или quillon-tool fix IN OUT --release-unused</translation>
    </message>
    <message>
        <source>%1; %2 transponders no channel uses can be released with Transponder &gt; Remove Unused... or quillon-tool fix IN OUT --release-unused</source>
        <translation>%1; транспондеры, которые не использует ни один канал (%2), можно освободить командой «Транспондер &gt; Удалить неиспользуемые...» или quillon-tool fix IN OUT --release-unused</translation>
    </message>
    <message>
        <source>added %1, updated %2, unchanged %3, skipped as DVB-S2 or out of range %4, skipped for unknown FEC %5, removed %6, kept because channels use them %7, did not fit %8</source>
        <translation>добавлено: %1, обновлено: %2, без изменений: %3, пропущено как DVB-S2 или вне диапазона: %4, пропущено из-за неизвестного FEC: %5, удалено: %6, оставлено, так как используются каналами: %7, не поместилось: %8</translation>
    </message>
    <message>
        <source>; unreadable rows skipped %1</source>
        <translation>; пропущено нечитаемых строк: %1</translation>
    </message>
    <message>
        <source>line %1: the satellite &quot;%2&quot; has no transponder the receiver can use (DVB-S, 1 to 65000 MHz, 1 to 45000 kS/s, a known FEC)</source>
        <translation>строка %1: у спутника «%2» нет транспондера, который может использовать ресивер (DVB-S, от 1 до 65000 МГц, от 1 до 45000 кСимв/с, известный FEC)</translation>
    </message>
    <message>
        <source>%1 channel of the order file is not in this database: %2.</source>
        <translation>Каналов из файла порядка, которых нет в этой базе данных: %1 (%2).</translation>
    </message>
    <message>
        <source>%1 channels of the order file are not in this database: %2.</source>
        <translation>Каналов из файла порядка, которых нет в этой базе данных: %1 (%2).</translation>
    </message>
    <message>
        <source>Restored your lists: %1 matched, %2 new, %3 gone.</source>
        <translation>Ваши списки восстановлены: сопоставлено: %1, новых: %2, исчезло: %3.</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Язык</translation>
    </message>
    <message>
        <source>Quillon shows the new language when it starts again.</source>
        <translation>Новый язык будет применён после перезапуска Quillon.</translation>
    </message>
</context>
<context>
    <name>ListPrinting</name>
    <message>
        <source>the pages could not be drawn</source>
        <translation>не удалось отрисовать страницы</translation>
    </message>
</context>
<context>
    <name>Lists</name>
    <message>
        <source>Satellite</source>
        <translation>Спутник</translation>
    </message>
    <message>
        <source>TP Count</source>
        <translation>Кол-во TP</translation>
    </message>
    <message>
        <source>Freq</source>
        <translation>Частота</translation>
    </message>
    <message>
        <source>Polar</source>
        <translation>Поляр.</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Симв. скор.</translation>
    </message>
    <message>
        <source>FEC</source>
        <translation>FEC</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Fav Channel Name</source>
        <translation>Имя канала в избранном</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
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
        <translation>Имя спутника</translation>
    </message>
    <message>
        <source>TP</source>
        <translation>TP</translation>
    </message>
    <message>
        <source>TV Channel List</source>
        <translation>Список TV-каналов</translation>
    </message>
    <message>
        <source>Radio Channel List</source>
        <translation>Список радиоканалов</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Блок.</translation>
    </message>
    <message>
        <source>FAV</source>
        <translation>FAV</translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation>АВТО</translation>
    </message>
</context>
<context>
    <name>MainFrame</name>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation>&amp;Создать	Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>&amp;Открыть...	Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>Со&amp;хранить	Ctrl+S</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Сохранить &amp;как...</translation>
    </message>
    <message>
        <source>&amp;Revert to Backup...</source>
        <translation>Восстановить из &amp;резервной копии...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Экспорт...</translation>
    </message>
    <message>
        <source>&amp;Import Channel Order...</source>
        <translation>&amp;Импорт порядка каналов...</translation>
    </message>
    <message>
        <source>&amp;Compare With...</source>
        <translation>Ср&amp;авнить с...</translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>&amp;Печать...	Ctrl+P</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>Пред&amp;варительный просмотр</translation>
    </message>
    <message>
        <source>Export P&amp;DF...</source>
        <translation>Экспорт в P&amp;DF...</translation>
    </message>
    <message>
        <source>Serial &amp;Transfer...	Ctrl+T</source>
        <translation>Переда&amp;ча по последовательному порту...	Ctrl+T</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Отменить	Ctrl+Z</translation>
    </message>
    <message>
        <source>&amp;Redo	Ctrl+Y</source>
        <translation>&amp;Повторить	Ctrl+Y</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Edit	F2</source>
        <translation>Изменить	F2</translation>
    </message>
    <message>
        <source>Delete	Del</source>
        <translation>Удалить	Del</translation>
    </message>
    <message>
        <source>Import Transponders...</source>
        <translation>Импорт транспондеров...</translation>
    </message>
    <message>
        <source>Go to X	Ctrl+G</source>
        <translation>Перейти к номеру	Ctrl+G</translation>
    </message>
    <message>
        <source>Move to X</source>
        <translation>Переместить на номер</translation>
    </message>
    <message>
        <source>Search Channel Name	Ctrl+F</source>
        <translation>Поиск канала по имени	Ctrl+F</translation>
    </message>
    <message>
        <source>Sort...</source>
        <translation>Сортировка...</translation>
    </message>
    <message>
        <source>Move to Top	Alt+Home</source>
        <translation>Переместить в начало	Alt+Home</translation>
    </message>
    <message>
        <source>Move to Bottom	Alt+End</source>
        <translation>Переместить в конец	Alt+End</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Заблокировать</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Разблокировать</translation>
    </message>
    <message>
        <source>Check Database...</source>
        <translation>Проверить базу данных...</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Панель инструментов</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Строка состояния</translation>
    </message>
    <message>
        <source>&amp;About Tunerdesk</source>
        <translation>&amp;О программе Tunerdesk</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;Satellite</source>
        <translation>&amp;Спутник</translation>
    </message>
    <message>
        <source>&amp;Transponder</source>
        <translation>&amp;Транспондер</translation>
    </message>
    <message>
        <source>&amp;Channel</source>
        <translation>&amp;Канал</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Спр&amp;авка</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>Создать новый документ
Создать</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>Открыть существующий документ
Открыть</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>Сохранить активный документ
Сохранить</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>Сохранить активный документ под новым именем
Сохранить как</translation>
    </message>
    <message>
        <source>Export the database as CSV (one list) or JSON (every list)
Export</source>
        <translation>Экспортировать базу данных в CSV (один список) или JSON (все списки)
Экспорт</translation>
    </message>
    <message>
        <source>Load the backup kept by the first save over this file, as a change you can undo
Revert to Backup</source>
        <translation>Загрузить резервную копию, созданную при первом сохранении поверх этого файла, как изменение, которое можно отменить
Восстановить из резервной копии</translation>
    </message>
    <message>
        <source>Put the channels in the order of a channel list exported as CSV or of another database
Import Channel Order</source>
        <translation>Расставить каналы в порядке списка каналов, экспортированного в CSV, или другой базы данных
Импорт порядка каналов</translation>
    </message>
    <message>
        <source>Print the channel lists
Print</source>
        <translation>Напечатать списки каналов
Печать</translation>
    </message>
    <message>
        <source>Show the pages the channel lists print on
Print Preview</source>
        <translation>Показать страницы, на которых будут напечатаны списки каналов
Предварительный просмотр</translation>
    </message>
    <message>
        <source>Save the printed channel lists as a PDF file
Export PDF</source>
        <translation>Сохранить печатаемые списки каналов в файл PDF
Экспорт в PDF</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Открыть этот документ</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Закрыть приложение с запросом на сохранение документов
Выход</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>Показать сведения о программе, номер версии и авторские права
О программе</translation>
    </message>
    <message>
        <source>Undo the last change
Undo</source>
        <translation>Отменить последнее изменение
Отменить</translation>
    </message>
    <message>
        <source>Redo the change undone last
Redo</source>
        <translation>Повторить последнее отменённое изменение
Повторить</translation>
    </message>
    <message>
        <source>Show or hide the toolbar
Toggle ToolBar</source>
        <translation>Показать или скрыть панель инструментов
Панель инструментов</translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle StatusBar</source>
        <translation>Показать или скрыть строку состояния
Строка состояния</translation>
    </message>
    <message>
        <source>Create a new Satellite
New Satellite</source>
        <translation>Создать новый спутник
Новый спутник</translation>
    </message>
    <message>
        <source>Edit Seleted Satellite
Edit Satellite</source>
        <translation>Изменить выбранный спутник
Изменить спутник</translation>
    </message>
    <message>
        <source>Delete Selected Satellite(s)
Del Satellite</source>
        <translation>Удалить выбранные спутники
Удалить спутник</translation>
    </message>
    <message>
        <source>Update the selected satellite&apos;s transponders from a satellites.xml or .ini transponder list
Import Transponders</source>
        <translation>Обновить транспондеры выбранного спутника из списка транспондеров satellites.xml или .ini
Импорт транспондеров</translation>
    </message>
    <message>
        <source>Create a new Transponder
New Transponder</source>
        <translation>Создать новый транспондер
Новый транспондер</translation>
    </message>
    <message>
        <source>Edit Selected Transponder
Edit Transponder</source>
        <translation>Изменить выбранный транспондер
Изменить транспондер</translation>
    </message>
    <message>
        <source>Delete Selected Transponder(s)
Del Transponder</source>
        <translation>Удалить выбранные транспондеры
Удалить транспондер</translation>
    </message>
    <message>
        <source>Create a new Channel
New Channel</source>
        <translation>Создать новый канал
Новый канал</translation>
    </message>
    <message>
        <source>Edit Selected Channel
Edit Channel</source>
        <translation>Изменить выбранный канал
Изменить канал</translation>
    </message>
    <message>
        <source>Del Selected Channel(s)
Del Channel</source>
        <translation>Удалить выбранные каналы
Удалить канал</translation>
    </message>
    <message>
        <source>Go to Channel By Number
Go to Channel</source>
        <translation>Перейти к каналу по номеру
Перейти к каналу</translation>
    </message>
    <message>
        <source>Channel Move to..
 Channel Move</source>
        <translation>Переместить канал на номер
Перемещение канала</translation>
    </message>
    <message>
        <source>Find Channel By Name
Find Channel By Name
Find Channel By Name
Find Channel By Name</source>
        <translation>Найти канал по имени
Найти канал по имени
Найти канал по имени
Найти канал по имени</translation>
    </message>
    <message>
        <source>Sort the channel list, or the selected channels, by name, satellite or service id
Sort Channels</source>
        <translation>Сортировать список каналов или выбранные каналы по имени, спутнику или Service ID
Сортировка каналов</translation>
    </message>
    <message>
        <source>Move the selected channels to the top of the list
Move to Top</source>
        <translation>Переместить выбранные каналы в начало списка
Переместить в начало</translation>
    </message>
    <message>
        <source>Move the selected channels to the bottom of the list
Move to Bottom</source>
        <translation>Переместить выбранные каналы в конец списка
Переместить в конец</translation>
    </message>
    <message>
        <source>Set the parental lock of the selected channels
Lock</source>
        <translation>Включить родительскую блокировку для выбранных каналов
Заблокировать</translation>
    </message>
    <message>
        <source>Clear the parental lock of the selected channels
Unlock</source>
        <translation>Снять родительскую блокировку с выбранных каналов
Разблокировать</translation>
    </message>
    <message>
        <source>Data Exchageing Tool
 Serial Transfer Tool</source>
        <translation>Обмен данными с ресивером
Передача по последовательному порту</translation>
    </message>
    <message>
        <source>Check the database and fix what can be fixed safely
Check Database</source>
        <translation>Проверить базу данных и исправить то, что можно исправить безопасно
Проверить базу данных</translation>
    </message>
    <message>
        <source>Show what differs between another database and the open one
Compare With</source>
        <translation>Показать различия между другой базой данных и открытой
Сравнить с</translation>
    </message>
    <message>
        <source>Move Up	Alt+Up</source>
        <translation>Переместить вверх	Alt+Up</translation>
    </message>
    <message>
        <source>Move Down	Alt+Down</source>
        <translation>Переместить вниз	Alt+Down</translation>
    </message>
    <message>
        <source>Filter Channels	Ctrl+I</source>
        <translation>Фильтр каналов	Ctrl+I</translation>
    </message>
    <message>
        <source>Delete the channels not shown...</source>
        <translation>Удалить каналы, скрытые фильтром...</translation>
    </message>
    <message>
        <source>Move the selected channels one row up
Move Up</source>
        <translation>Переместить выбранные каналы на одну строку вверх
Переместить вверх</translation>
    </message>
    <message>
        <source>Move the selected channels one row down
Move Down</source>
        <translation>Переместить выбранные каналы на одну строку вниз
Переместить вниз</translation>
    </message>
    <message>
        <source>Filter the channel list by name, satellite, transponder, lock or favourite list
Filter Channels</source>
        <translation>Отфильтровать список каналов по имени, спутнику, транспондеру, блокировке или списку избранного
Фильтр каналов</translation>
    </message>
    <message>
        <source>Delete every channel of the list that the filter hides
Delete Channels Not Shown</source>
        <translation>Удалить все каналы списка, скрытые фильтром
Удалить скрытые каналы</translation>
    </message>
    <message>
        <source>&amp;Take From Another Database...</source>
        <translation>&amp;Взять из другой базы данных...</translation>
    </message>
    <message>
        <source>Remove Unused...</source>
        <translation>Удалить неиспользуемые...</translation>
    </message>
    <message>
        <source>Merge Near Duplicates...</source>
        <translation>Объединить близкие дубликаты...</translation>
    </message>
    <message>
        <source>Find Duplicates...</source>
        <translation>Найти дубликаты...</translation>
    </message>
    <message>
        <source>Release the transponders no channel uses, of the selected satellite or of all
Remove Unused Transponders</source>
        <translation>Освободить транспондеры, которые не использует ни один канал, у выбранного спутника или у всех
Удалить неиспользуемые транспондеры</translation>
    </message>
    <message>
        <source>Move the channels of transponders with a twin within 2 MHz onto the twin and release them
Merge Near Duplicates</source>
        <translation>Перенести каналы транспондеров, у которых есть двойник в пределах 2 МГц, на этот двойник и освободить их
Объединить близкие дубликаты</translation>
    </message>
    <message>
        <source>Find channels listed more than once and remove all but one of each
Find Duplicates</source>
        <translation>Найти каналы, указанные более одного раза, и удалить все, кроме одного из каждой группы
Найти дубликаты</translation>
    </message>
    <message>
        <source>Take satellites, transponders and channels from another database into the open one
Take From</source>
        <translation>Взять спутники, транспондеры и каналы из другой базы данных в открытую
Взять из</translation>
    </message>
    <message>
        <source>Receiver &amp;History...</source>
        <translation>Ис&amp;тория ресивера...</translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>&amp;Вырезать	Ctrl+X</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>&amp;Копировать	Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>Вст&amp;авить	Ctrl+V</translation>
    </message>
    <message>
        <source>Move to Transponder...</source>
        <translation>Переместить на транспондер...</translation>
    </message>
    <message>
        <source>User Guide	F1</source>
        <translation>Руководство пользователя	F1</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Сочетания клавиш</translation>
    </message>
    <message>
        <source>Cut the selected rows of the list, to paste them elsewhere
Cut</source>
        <translation>Вырезать выбранные строки списка, чтобы вставить их в другом месте
Вырезать</translation>
    </message>
    <message>
        <source>Copy the selected rows of the list
Copy</source>
        <translation>Копировать выбранные строки списка
Копировать</translation>
    </message>
    <message>
        <source>Paste the rows cut or copied into the list
Paste</source>
        <translation>Вставить вырезанные или скопированные строки в список
Вставить</translation>
    </message>
    <message>
        <source>Show the guide to the main tasks
User Guide</source>
        <translation>Показать руководство по основным задачам
Руководство пользователя</translation>
    </message>
    <message>
        <source>List every key of the menus and lists
Keyboard Shortcuts</source>
        <translation>Показать все клавиши меню и списков
Сочетания клавиш</translation>
    </message>
    <message>
        <source>Put the selected channels on another transponder of a satellite
Move to Transponder</source>
        <translation>Перенести выбранные каналы на другой транспондер спутника
Переместить на транспондер</translation>
    </message>
    <message>
        <source>Show the databases that went to or came from the receiver
Receiver History</source>
        <translation>Показать базы данных, переданные в ресивер или загруженные из него
История ресивера</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>NO SUPPORT FOR OLD DataBase</source>
        <translation>Старые базы данных не поддерживаются</translation>
    </message>
    <message>
        <source>This Satellite don&apos;t delete. %1 have %2 channel(s)</source>
        <translation>Этот спутник нельзя удалить: у %1 есть каналы (%2)</translation>
    </message>
    <message>
        <source>%1 channel(s) added to FAV %2; %3 did not fit: a favourite list holds at most 150 channels.</source>
        <translation>Добавлено в FAV %2 каналов: %1; не поместилось: %3 — в списке избранного не более 150 каналов.</translation>
    </message>
    <message>
        <source>%1 channel(s) already in FAV %2 were skipped.</source>
        <translation>Пропущено каналов, которые уже есть в FAV %2: %1.</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... и ещё %1</translation>
    </message>
    <message>
        <source>There are only %1 channels in this list.</source>
        <translation>Каналов в этом списке всего: %1.</translation>
    </message>
    <message>
        <source>This Transponder don&apos;t delete. It has %1 channel(s)</source>
        <translation>Этот транспондер нельзя удалить: на нём есть каналы (%1)</translation>
    </message>
    <message>
        <source>Delete the %1 channel on %2?</source>
        <translation>Удалить %1 канал на %2?</translation>
    </message>
    <message>
        <source>Delete the %1 channels on %2?</source>
        <translation>Удалить каналы на %2 (%1)?</translation>
    </message>
    <message>
        <source>There are no channels on %1.</source>
        <translation>На %1 нет каналов.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>WARNNING</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Satellite Momery full.</source>
        <translation>Память спутников заполнена.</translation>
    </message>
    <message>
        <source>Satellite Name Invalid!</source>
        <translation>Недопустимое имя спутника!</translation>
    </message>
    <message>
        <source>Select Satellite!</source>
        <translation>Выберите спутник!</translation>
    </message>
    <message>
        <source>Select Satellite</source>
        <translation>Выберите спутник</translation>
    </message>
    <message>
        <source>Satellite Error.</source>
        <translation>Ошибка спутника.</translation>
    </message>
    <message>
        <source>Select TP</source>
        <translation>Выберите TP</translation>
    </message>
    <message>
        <source>Memory Full</source>
        <translation>Память заполнена</translation>
    </message>
    <message>
        <source>Invalid Data! Check Frequency</source>
        <translation>Неверные данные! Проверьте частоту</translation>
    </message>
    <message>
        <source>Invalid Data! Check SymbolRate</source>
        <translation>Неверные данные! Проверьте символьную скорость</translation>
    </message>
    <message>
        <source>Invalid Data! Check FEC</source>
        <translation>Неверные данные! Проверьте FEC</translation>
    </message>
    <message>
        <source>Select Tp &amp; Satellite First!</source>
        <translation>Сначала выберите TP и спутник!</translation>
    </message>
    <message>
        <source>Sorry!, Channel Overflow</source>
        <translation>Слишком много каналов!</translation>
    </message>
    <message>
        <source>Check Video PID!!</source>
        <translation>Проверьте PID видео!</translation>
    </message>
    <message>
        <source>Check Audio PID!!</source>
        <translation>Проверьте PID аудио!</translation>
    </message>
    <message>
        <source>Check PCR PID!!</source>
        <translation>Проверьте PID PCR!</translation>
    </message>
    <message>
        <source>ServiceName Invalid</source>
        <translation>Недопустимое имя канала</translation>
    </message>
    <message>
        <source>Select Channel!</source>
        <translation>Выберите канал!</translation>
    </message>
    <message>
        <source>No Channel!</source>
        <translation>Нет каналов!</translation>
    </message>
    <message>
        <source>Not Found</source>
        <translation>Не найдено</translation>
    </message>
    <message>
        <source>Search continued from the top of the list.</source>
        <translation>Поиск продолжен с начала списка.</translation>
    </message>
    <message>
        <source>Search continued from the bottom of the list.</source>
        <translation>Поиск продолжен с конца списка.</translation>
    </message>
    <message>
        <source>Delete the %1 channel of the %2 that the filter hides?</source>
        <translation>%2: удалить %1 канал, скрытый фильтром?</translation>
    </message>
    <message>
        <source>Delete the %1 channels of the %2 that the filter hides?</source>
        <translation>%2: удалить каналы, скрытые фильтром (%1)?</translation>
    </message>
    <message>
        <source>The filter hides no channel.</source>
        <translation>Фильтр не скрывает ни одного канала.</translation>
    </message>
    <message>
        <source>The new channel is not shown: the filter hides it.</source>
        <translation>Новый канал не показан: его скрывает фильтр.</translation>
    </message>
    <message>
        <source>Channels are moved with Cut (Ctrl+X), then Paste (Ctrl+V) on the row they go before.</source>
        <translation>Каналы перемещают так: «Вырезать» (Ctrl+X), затем «Вставить» (Ctrl+V) на строке, перед которой они должны встать.</translation>
    </message>
    <message>
        <source>Deleted %1 channel. Ctrl+Z takes it back.</source>
        <translation>Удалён %1 канал. Ctrl+Z отменит удаление.</translation>
    </message>
    <message>
        <source>Deleted %1 channels. Ctrl+Z takes it back.</source>
        <translation>Удалено каналов: %1. Ctrl+Z отменит удаление.</translation>
    </message>
    <message>
        <source>Deleted %1 favourite. Ctrl+Z takes it back.</source>
        <translation>Из избранного удалён %1 канал. Ctrl+Z отменит удаление.</translation>
    </message>
    <message>
        <source>Deleted %1 favourites. Ctrl+Z takes it back.</source>
        <translation>Удалено из избранного каналов: %1. Ctrl+Z отменит удаление.</translation>
    </message>
    <message>
        <source>Deleted %1 satellite. Ctrl+Z takes it back.</source>
        <translation>Удалён %1 спутник. Ctrl+Z отменит удаление.</translation>
    </message>
    <message>
        <source>Deleted %1 satellites. Ctrl+Z takes it back.</source>
        <translation>Удалено спутников: %1. Ctrl+Z отменит удаление.</translation>
    </message>
    <message>
        <source>Deleted %1 transponder. Ctrl+Z takes it back.</source>
        <translation>Удалён %1 транспондер. Ctrl+Z отменит удаление.</translation>
    </message>
    <message>
        <source>Deleted %1 transponders. Ctrl+Z takes it back.</source>
        <translation>Удалено транспондеров: %1. Ctrl+Z отменит удаление.</translation>
    </message>
    <message>
        <source>No transponder is unused: every one carries a channel.</source>
        <translation>Неиспользуемых транспондеров нет: на каждом есть канал.</translation>
    </message>
    <message>
        <source>No transponder has a twin of the same polarisation within 2 MHz listed before it.</source>
        <translation>Ни у одного транспондера нет указанного перед ним двойника той же поляризации в пределах 2 МГц.</translation>
    </message>
    <message>
        <source>Release the %1 transponder that no channel uses?</source>
        <translation>Освободить %1 транспондер, который не использует ни один канал?</translation>
    </message>
    <message>
        <source>Release the %1 transponders that no channel uses?</source>
        <translation>Освободить транспондеры, которые не использует ни один канал (%1)?</translation>
    </message>
    <message>
        <source>Merge the %1 transponder that has a twin of the same polarisation within 2 MHz into the twin listed first? Its channels move there.</source>
        <translation>Объединить %1 транспондер, у которого есть двойник той же поляризации в пределах 2 МГц, с двойником, указанным первым? Его каналы перейдут туда.</translation>
    </message>
    <message>
        <source>Merge the %1 transponders that have a twin of the same polarisation within 2 MHz into the twin listed first? Their channels move there.</source>
        <translation>Объединить транспондеры (%1), у которых есть двойник той же поляризации в пределах 2 МГц, с двойниками, указанными первыми? Их каналы перейдут туда.</translation>
    </message>
    <message>
        <source>No satellite lists a transponder to move the channels to.</source>
        <translation>Ни в одном спутнике нет транспондера, на который можно переместить каналы.</translation>
    </message>
</context>
<context>
    <name>Print</name>
    <message>
        <source>No.</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Спутник</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Транспондер</translation>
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
        <translation>Добавление спутника</translation>
    </message>
    <message>
        <source>Edit Satellite</source>
        <translation>Изменение спутника</translation>
    </message>
    <message>
        <source>Delete Satellite</source>
        <translation>Удаление спутника</translation>
    </message>
    <message>
        <source>Delete Satellites</source>
        <translation>Удаление спутников</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Добавление транспондера</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>Изменение транспондера</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>Удаление транспондера</translation>
    </message>
    <message>
        <source>Delete Transponders</source>
        <translation>Удаление транспондеров</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>Добавление канала</translation>
    </message>
    <message>
        <source>Edit Channel</source>
        <translation>Изменение канала</translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation>Удаление канала</translation>
    </message>
    <message>
        <source>Delete Channels</source>
        <translation>Удаление каналов</translation>
    </message>
    <message>
        <source>Move Channel</source>
        <translation>Перемещение канала</translation>
    </message>
    <message>
        <source>Move Channels</source>
        <translation>Перемещение каналов</translation>
    </message>
    <message>
        <source>Add Favourite</source>
        <translation>Добавление в избранное</translation>
    </message>
    <message>
        <source>Add Favourites</source>
        <translation>Добавление в избранное</translation>
    </message>
    <message>
        <source>Remove Favourite</source>
        <translation>Удаление из избранного</translation>
    </message>
    <message>
        <source>Remove Favourites</source>
        <translation>Удаление из избранного</translation>
    </message>
    <message>
        <source>Move Favourite</source>
        <translation>Перемещение в избранном</translation>
    </message>
    <message>
        <source>Move Favourites</source>
        <translation>Перемещение в избранном</translation>
    </message>
    <message>
        <source>Move Satellite</source>
        <translation>Перемещение спутника</translation>
    </message>
    <message>
        <source>Move Satellites</source>
        <translation>Перемещение спутников</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Загрузка из ресивера</translation>
    </message>
    <message>
        <source>Revert to Backup</source>
        <translation>Восстановление из резервной копии</translation>
    </message>
    <message>
        <source>Fix Database</source>
        <translation>Исправление базы данных</translation>
    </message>
    <message>
        <source>Sort Channels</source>
        <translation>Сортировка каналов</translation>
    </message>
    <message>
        <source>Import Channel Order</source>
        <translation>Импорт порядка каналов</translation>
    </message>
    <message>
        <source>Import Transponders</source>
        <translation>Импорт транспондеров</translation>
    </message>
    <message>
        <source>Lock Channel</source>
        <translation>Блокировка канала</translation>
    </message>
    <message>
        <source>Lock Channels</source>
        <translation>Блокировка каналов</translation>
    </message>
    <message>
        <source>Unlock Channel</source>
        <translation>Разблокировка канала</translation>
    </message>
    <message>
        <source>Unlock Channels</source>
        <translation>Разблокировка каналов</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Изменение</translation>
    </message>
    <message>
        <source>Delete Channels Not Shown</source>
        <translation>Удаление скрытых каналов</translation>
    </message>
    <message>
        <source>Remove Unused Transponders</source>
        <translation>Удаление неиспользуемых транспондеров</translation>
    </message>
    <message>
        <source>Merge Near-Duplicate Transponders</source>
        <translation>Объединение близких дубликатов транспондеров</translation>
    </message>
    <message>
        <source>Remove Duplicates</source>
        <translation>Удаление дубликатов</translation>
    </message>
    <message>
        <source>Take Channels</source>
        <translation>Перенос каналов</translation>
    </message>
    <message>
        <source>Move Channel to Transponder</source>
        <translation>Перемещение канала на транспондер</translation>
    </message>
    <message>
        <source>Move Channels to Transponder</source>
        <translation>Перемещение каналов на транспондер</translation>
    </message>
    <message>
        <source>Restore My Lists</source>
        <translation>Восстановление моих списков</translation>
    </message>
</context>
<context>
    <name>Take</name>
    <message>
        <source>the name of satellite &apos;%1&apos; has a character the code page %2 cannot hold: %3</source>
        <translation>в имени спутника «%1» есть символ, которого нет в кодовой странице %2: %3</translation>
    </message>
    <message>
        <source>%1 satellites to add, %2 places left in the satellite list</source>
        <translation>спутников к добавлению: %1, свободных мест в списке спутников: %2</translation>
    </message>
    <message>
        <source>%1 transponders to add, %2 places left in the transponder table</source>
        <translation>транспондеров к добавлению: %1, свободных мест в таблице транспондеров: %2</translation>
    </message>
    <message>
        <source>%1 transponders to add to &apos;%2&apos;, %3 places left in its list</source>
        <translation>транспондеров к добавлению в «%2»: %1, свободных мест в его списке: %3</translation>
    </message>
    <message>
        <source>%1 channels chosen, %2 places left in the TV list</source>
        <translation>выбрано каналов: %1, свободных мест в списке TV: %2</translation>
    </message>
    <message>
        <source>%1 channels chosen, %2 places left in the radio list</source>
        <translation>выбрано каналов: %1, свободных мест в списке радио: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: %2 channels, %3 transponders added, the satellite added</source>
        <translation>«%1»: добавлено каналов: %2, транспондеров: %3, добавлен спутник</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: %2 channels, %3 transponders added</source>
        <translation>«%1»: добавлено каналов: %2, транспондеров: %3</translation>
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
        <translation>встроенный</translation>
    </message>
    <message>
        <source>serial</source>
        <translation>последовательный</translation>
    </message>
    <message>
        <source>SEND SATELLITE DATA...</source>
        <translation>Передача данных спутников...</translation>
    </message>
    <message>
        <source>SEND TPINFO DATA...</source>
        <translation>Передача данных транспондеров...</translation>
    </message>
    <message>
        <source>SEND CHANNEL LIST DATA...</source>
        <translation>Передача списков каналов...</translation>
    </message>
    <message>
        <source>SEND TV CHANNEL DATA...</source>
        <translation>Передача TV-каналов...</translation>
    </message>
    <message>
        <source>SEND RADIO CHANNEL DATA...</source>
        <translation>Передача радиоканалов...</translation>
    </message>
    <message>
        <source>SEND FAVOITE LIST...</source>
        <translation>Передача списков избранного...</translation>
    </message>
    <message>
        <source>SATELLITE DATA...</source>
        <translation>Данные спутников...</translation>
    </message>
    <message>
        <source>TRANSPONDER DATA...</source>
        <translation>Данные транспондеров...</translation>
    </message>
    <message>
        <source>CHANNEL LIST DATA...</source>
        <translation>Списки каналов...</translation>
    </message>
    <message>
        <source>TV CHANNEL...</source>
        <translation>TV-каналы...</translation>
    </message>
    <message>
        <source>RADIO CHANNEL...</source>
        <translation>Радиоканалы...</translation>
    </message>
    <message>
        <source>FAVLITE LIST...</source>
        <translation>Списки избранного...</translation>
    </message>
    <message>
        <source>satellites</source>
        <translation>спутники</translation>
    </message>
    <message>
        <source>transponders</source>
        <translation>транспондеры</translation>
    </message>
    <message>
        <source>channel order lists</source>
        <translation>списки порядка каналов</translation>
    </message>
    <message>
        <source>TV channels</source>
        <translation>TV-каналы</translation>
    </message>
    <message>
        <source>radio channels</source>
        <translation>радиоканалы</translation>
    </message>
    <message>
        <source>favourites</source>
        <translation>списки избранного</translation>
    </message>
    <message>
        <source>Serial Connection</source>
        <translation>Последовательное соединение</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>PC -&gt; SetTopBox</source>
        <translation>ПК -&gt; Ресивер</translation>
    </message>
    <message>
        <source>SetTopBox -&gt; PC</source>
        <translation>Ресивер -&gt; ПК</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Подключить</translation>
    </message>
    <message>
        <source>DisConnect</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>Data Transfer</source>
        <translation>Передача данных</translation>
    </message>
    <message>
        <source>Serial Port</source>
        <translation>Последовательный порт</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Проверка</translation>
    </message>
    <message>
        <source>Reading the receiver&apos;s database back to verify...</source>
        <translation>Повторное чтение базы данных ресивера для проверки...</translation>
    </message>
    <message>
        <source>Reading the database a second time to verify...</source>
        <translation>Повторное чтение базы данных для проверки...</translation>
    </message>
    <message>
        <source>Verified: the receiver holds what was sent.</source>
        <translation>Проверено: в ресивере то же, что было передано.</translation>
    </message>
    <message>
        <source>Verify failed: the receiver&apos;s %1 differ from what was sent.</source>
        <translation>Проверка не пройдена: в ресивере %1 отличаются от переданных.</translation>
    </message>
    <message>
        <source>Verified: both reads agree.</source>
        <translation>Проверено: оба чтения совпадают.</translation>
    </message>
    <message>
        <source>Verify failed: the two reads differ in the %1; nothing was taken over.</source>
        <translation>Проверка не пройдена: два чтения различаются (%1); ничего не принято.</translation>
    </message>
    <message>
        <source>Not verified: the line went away.</source>
        <translation>Не проверено: связь прервалась.</translation>
    </message>
    <message>
        <source>Download complete: %1 TV, %2 radio (verified)</source>
        <translation>Загрузка из ресивера завершена: TV: %1, радио: %2 (проверено)</translation>
    </message>
    <message>
        <source>Download complete: %1 TV, %2 radio (not verified)</source>
        <translation>Загрузка из ресивера завершена: TV: %1, радио: %2 (не проверено)</translation>
    </message>
    <message>
        <source>Upload complete (verified)</source>
        <translation>Передача в ресивер завершена (проверено)</translation>
    </message>
    <message>
        <source>Upload complete (not verified)</source>
        <translation>Передача в ресивер завершена (не проверено)</translation>
    </message>
    <message>
        <source>The receiver stopped answering during the %1 (block %2 of %3); the open database was not changed.</source>
        <translation>Ресивер перестал отвечать во время передачи (%1, блок %2 из %3); открытая база данных не изменена.</translation>
    </message>
    <message>
        <source>The line to the receiver went away during the %1 (block %2 of %3); the open database was not changed.</source>
        <translation>Связь с ресивером прервалась во время передачи (%1, блок %2 из %3); открытая база данных не изменена.</translation>
    </message>
    <message>
        <source>The download was stopped during the %1 (block %2 of %3); the open database was not changed.</source>
        <translation>Загрузка из ресивера остановлена (%1, блок %2 из %3); открытая база данных не изменена.</translation>
    </message>
    <message>
        <source>The receiver stopped answering during the %1 (block %2 of %3); its database may be incomplete: upload again.</source>
        <translation>Ресивер перестал отвечать во время передачи (%1, блок %2 из %3); его база данных может быть неполной: передайте её снова.</translation>
    </message>
    <message>
        <source>The line to the receiver went away during the %1 (block %2 of %3); its database may be incomplete: upload again.</source>
        <translation>Связь с ресивером прервалась во время передачи (%1, блок %2 из %3); его база данных может быть неполной: передайте её снова.</translation>
    </message>
    <message>
        <source>The upload was stopped during the %1 (block %2 of %3); the receiver&apos;s database may be incomplete.</source>
        <translation>Передача в ресивер остановлена (%1, блок %2 из %3); база данных ресивера может быть неполной.</translation>
    </message>
    <message>
        <source>The receiver did not answer; nothing was transferred and the open database was not changed.</source>
        <translation>Ресивер не ответил; ничего не передано, открытая база данных не изменена.</translation>
    </message>
    <message>
        <source>The line to the receiver went away before it answered; the open database was not changed.</source>
        <translation>Связь с ресивером прервалась до его ответа; открытая база данных не изменена.</translation>
    </message>
    <message>
        <source>The transfer was stopped before the receiver answered; the open database was not changed.</source>
        <translation>Передача остановлена до ответа ресивера; открытая база данных не изменена.</translation>
    </message>
    <message>
        <source>channel records</source>
        <translation>записи каналов</translation>
    </message>
    <message>
        <source>radio channel records</source>
        <translation>записи радиоканалов</translation>
    </message>
    <message>
        <source>favourite lists</source>
        <translation>списки избранного</translation>
    </message>
    <message>
        <source>%1 of the check&apos;s read</source>
        <translation>%1 (контрольное чтение)</translation>
    </message>
    <message>
        <source>Waiting for the receiver... %1 s</source>
        <translation>Ожидание ресивера... %1 с</translation>
    </message>
    <message>
        <source>The receiver has not answered for %1 seconds. Keep waiting, or stop the transfer?</source>
        <translation>Ресивер не отвечает уже %1 с. Продолжить ожидание или остановить передачу?</translation>
    </message>
    <message>
        <source>Keep Waiting</source>
        <translation>Продолжить ожидание</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Остановить</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>Осталось: %1</translation>
    </message>
    <message>
        <source>%1 cannot be opened: permission denied. Members of the group &apos;%2&apos; may use it (sudo adduser $USER %2, then log in again).</source>
        <translation>Не удаётся открыть %1: доступ запрещён. Им могут пользоваться члены группы «%2» (sudo adduser $USER %2, затем войдите в систему заново).</translation>
    </message>
    <message>
        <source>%1 cannot be opened: permission denied.</source>
        <translation>Не удаётся открыть %1: доступ запрещён.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: missing, busy, or not a serial device.</source>
        <translation>Не удаётся открыть %1: устройство отсутствует, занято или не является последовательным портом.</translation>
    </message>
</context>
<context>
    <name>quillon::CLineupView</name>
    <message>
        <source>FAV %1 Channel List</source>
        <translation>Список каналов FAV %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Отменить «%1»</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Повторить «%1»</translation>
    </message>
    <message>
        <source>%1 TV, %2 radio, %3 selected</source>
        <translation>TV: %1, радио: %2, выбрано: %3</translation>
    </message>
    <message>
        <source>shown %1 of %2</source>
        <translation>Показано %1 из %2</translation>
    </message>
    <message>
        <source>1 channel</source>
        <translation>1 канал</translation>
    </message>
    <message>
        <source>%1 channels</source>
        <translation>Каналов: %1</translation>
    </message>
    <message>
        <source>FAV %1 : %2</source>
        <translation>FAV %1 : %2</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Отменить «%1»</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Повторить «%1»</translation>
    </message>
</context>
<context>
    <name>quillon::CheckDatabaseDialog</name>
    <message>
        <source>can be fixed</source>
        <translation>можно исправить</translation>
    </message>
    <message>
        <source>to fix by hand</source>
        <translation>исправить вручную</translation>
    </message>
    <message>
        <source>information</source>
        <translation>сведения</translation>
    </message>
    <message>
        <source>Check Database</source>
        <translation>Проверка базы данных</translation>
    </message>
    <message>
        <source>Fix</source>
        <translation>Исправить</translation>
    </message>
    <message>
        <source>%1 (%2, %3)</source>
        <translation>%1 (%2, %3)</translation>
    </message>
    <message>
        <source>No findings: the database is consistent.</source>
        <translation>Проблем не найдено: база данных согласована.</translation>
    </message>
    <message>
        <source>%1 findings, %2 of them can be fixed. Double-click a finding to select its row.</source>
        <translation>Найдено проблем: %1, из них можно исправить: %2. Дважды щёлкните по проблеме, чтобы выделить её строку.</translation>
    </message>
    <message>
        <source>1 change made.</source>
        <translation>Внесено 1 изменение.</translation>
    </message>
    <message>
        <source>%1 changes made.</source>
        <translation>Внесено изменений: %1.</translation>
    </message>
    <message>
        <source>Move to Transponder...</source>
        <translation>Переместить на транспондер...</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Сохранить как...</translation>
    </message>
    <message>
        <source>Save the list of changes as a text file</source>
        <translation>Сохранить список изменений в текстовый файл</translation>
    </message>
    <message>
        <source>Save Changes As</source>
        <translation>Сохранить изменения как</translation>
    </message>
    <message>
        <source>Text Files (*.txt)</source>
        <translation>Текстовые файлы (*.txt)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>database changes</source>
        <translation>изменения базы данных</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Не удалось записать %1: %2</translation>
    </message>
</context>
<context>
    <name>quillon::CompareWindow</name>
    <message>
        <source>Added</source>
        <translation>Добавлено</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Удалено</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Изменено</translation>
    </message>
    <message>
        <source>Moved</source>
        <translation>Перемещено</translation>
    </message>
    <message>
        <source>Renamed</source>
        <translation>Переименовано</translation>
    </message>
    <message>
        <source>Compare With %1</source>
        <translation>Сравнение с %1</translation>
    </message>
    <message>
        <source>Compare Again</source>
        <translation>Сравнить снова</translation>
    </message>
    <message>
        <source>Satellites</source>
        <translation>Спутники</translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation>Транспондеры</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Радио</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Избранное</translation>
    </message>
    <message>
        <source>No differences between %1 and the open database.</source>
        <translation>Между %1 и открытой базой данных различий нет.</translation>
    </message>
    <message>
        <source>%1 differences from %2 to the open database. Double-click a row to select it in the main window.</source>
        <translation>Различий между %2 и открытой базой данных: %1. Дважды щёлкните по строке, чтобы выделить её в главном окне.</translation>
    </message>
    <message>
        <source>Not in the open database.</source>
        <translation>Нет в открытой базе данных.</translation>
    </message>
    <message>
        <source>No longer in the open database; Compare Again shows it as it is now.</source>
        <translation>Больше нет в открытой базе данных; «Сравнить снова» покажет текущее состояние.</translation>
    </message>
    <message>
        <source>Take These Into the Open Database</source>
        <translation>Взять их в открытую базу данных</translation>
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
        <translation>Фильтр (Ctrl+I)</translation>
    </message>
    <message>
        <source>All satellites</source>
        <translation>Все спутники</translation>
    </message>
    <message>
        <source>All TPs</source>
        <translation>Все TP</translation>
    </message>
    <message>
        <source>Any CAS</source>
        <translation>CAS: все</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>Кодированные</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Открытые</translation>
    </message>
    <message>
        <source>Any lock</source>
        <translation>Блокировка: все</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Заблокированные</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Незаблокированные</translation>
    </message>
    <message>
        <source>Any FAV</source>
        <translation>FAV: все</translation>
    </message>
    <message>
        <source>In no FAV</source>
        <translation>Ни в одном FAV</translation>
    </message>
    <message>
        <source>In FAV %1</source>
        <translation>В FAV %1</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Clear the filter</source>
        <translation>Сбросить фильтр</translation>
    </message>
</context>
<context>
    <name>quillon::FindDuplicatesDialog</name>
    <message>
        <source>Find Duplicates</source>
        <translation>Поиск дубликатов</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Номер</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Tuning</source>
        <translation>Параметры приёма</translation>
    </message>
    <message>
        <source>Favourite lists</source>
        <translation>Списки избранного</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Блокировка</translation>
    </message>
    <message>
        <source>Remove Duplicates</source>
        <translation>Удалить дубликаты</translation>
    </message>
    <message>
        <source>%1, %2: %3 channels</source>
        <translation>%1, %2: каналов: %3</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Радио</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Заблокирован</translation>
    </message>
    <message>
        <source>Ticked: the channel to keep</source>
        <translation>Отмечен: канал, который останется</translation>
    </message>
    <message>
        <source>No duplicates found.</source>
        <translation>Дубликаты не найдены.</translation>
    </message>
    <message>
        <source>%1 groups. In each, the ticked channel stays and takes the favourite lists and the lock of the others. Tick the groups to clean up.</source>
        <translation>Групп: %1. В каждой отмеченный канал остаётся и получает списки избранного и блокировку остальных. Отметьте группы, которые нужно очистить.</translation>
    </message>
    <message>
        <source>1 channel removed.</source>
        <translation>Удалён 1 канал.</translation>
    </message>
    <message>
        <source>%1 channels removed.</source>
        <translation>Удалено каналов: %1.</translation>
    </message>
</context>
<context>
    <name>quillon::GuideWindow</name>
    <message>
        <source>User Guide</source>
        <translation>Руководство пользователя</translation>
    </message>
</context>
<context>
    <name>quillon::ReceiverHistoryWindow</name>
    <message>
        <source>Upload</source>
        <translation>Передача в ресивер</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Загрузка из ресивера</translation>
    </message>
    <message>
        <source>Receiver History</source>
        <translation>История ресивера</translation>
    </message>
    <message>
        <source>Date and Time</source>
        <translation>Дата и время</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Направление</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Радио</translation>
    </message>
    <message>
        <source>Verified</source>
        <translation>Проверено</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Хранится</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Сравнить</translation>
    </message>
    <message>
        <source>Restore My Lists From It</source>
        <translation>Восстановить из неё мои списки</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Export as .cdb...</source>
        <translation>Экспорт в .cdb...</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Хранить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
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
        <translation>Радио %1: %2</translation>
    </message>
    <message>
        <source>Restore My Lists</source>
        <translation>Восстановить мои списки</translation>
    </message>
    <message>
        <source>&amp;Favourite lists, with their names</source>
        <translation>&amp;Списки избранного с их именами</translation>
    </message>
    <message>
        <source>&amp;Locks</source>
        <translation>&amp;Блокировки</translation>
    </message>
    <message>
        <source>Channel &amp;names (the broadcaster may have renamed a channel on purpose)</source>
        <translation>&amp;Имена каналов (вещатель мог переименовать канал намеренно)</translation>
    </message>
    <message>
        <source>&amp;Satellites&apos; order and antenna settings (after a reset to factory settings)</source>
        <translation>По&amp;рядок спутников и настройки антенны (после сброса к заводским настройкам)</translation>
    </message>
    <message>
        <source>At the end of their list</source>
        <translation>В конец своего списка</translation>
    </message>
    <message>
        <source>At the top of their list</source>
        <translation>В начало своего списка</translation>
    </message>
    <message>
        <source>Delete them</source>
        <translation>Удалить их</translation>
    </message>
    <message>
        <source>%1  now  %2</source>
        <translation>%1  теперь  %2</translation>
    </message>
    <message>
        <source>%1 channels matched, %2 new, %3 gone, %4 renamed.</source>
        <translation>Сопоставлено каналов: %1, новых: %2, исчезло: %3, переименовано: %4.</translation>
    </message>
    <message>
        <source>Matched (%1)</source>
        <translation>Сопоставлены (%1)</translation>
    </message>
    <message>
        <source>New (%1)</source>
        <translation>Новые (%1)</translation>
    </message>
    <message>
        <source>Gone (%1)</source>
        <translation>Исчезли (%1)</translation>
    </message>
    <message>
        <source>Renamed (%1)</source>
        <translation>Переименованы (%1)</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Применить</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Источник:</translation>
    </message>
    <message>
        <source>New &amp;channels:</source>
        <translation>Новые &amp;каналы:</translation>
    </message>
</context>
<context>
    <name>quillon::ShortcutsWindow</name>
    <message>
        <source>Satellite list</source>
        <translation>Список спутников</translation>
    </message>
    <message>
        <source>Transponder list</source>
        <translation>Список транспондеров</translation>
    </message>
    <message>
        <source>Channel list</source>
        <translation>Список каналов</translation>
    </message>
    <message>
        <source>Favourite list</source>
        <translation>Список избранного</translation>
    </message>
    <message>
        <source>Main window</source>
        <translation>Главное окно</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Сочетания клавиш</translation>
    </message>
    <message>
        <source>Search keys and commands</source>
        <translation>Поиск клавиш и команд</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Клавиша</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Команда</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Где</translation>
    </message>
</context>
<context>
    <name>quillon::SortDialog</name>
    <message>
        <source>Sort Channels</source>
        <translation>Сортировка каналов</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Satellite, then frequency, then name</source>
        <translation>Спутник, затем частота, затем имя</translation>
    </message>
    <message>
        <source>Service ID</source>
        <translation>Service ID</translation>
    </message>
    <message>
        <source>The whole list</source>
        <translation>Весь список</translation>
    </message>
    <message>
        <source>Only the selected channels, within their places</source>
        <translation>Только выбранные каналы, на их местах</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>По убыванию</translation>
    </message>
    <message>
        <source>Sort by:</source>
        <translation>Сортировать по:</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Сортировать</translation>
    </message>
</context>
<context>
    <name>quillon::TakeWindow</name>
    <message>
        <source>Take From %1</source>
        <translation>Взять из %1</translation>
    </message>
    <message>
        <source>The satellites of %1 with their transponders and channels. Tick what to take into the open database; what it has already is greyed.</source>
        <translation>Спутники из %1 с их транспондерами и каналами. Отметьте, что взять в открытую базу данных; то, что в ней уже есть, показано серым.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Tuning or service</source>
        <translation>Параметры приёма или сервис</translation>
    </message>
    <message>
        <source>Open database</source>
        <translation>Открытая база данных</translation>
    </message>
    <message>
        <source>Take</source>
        <translation>Взять</translation>
    </message>
    <message>
        <source>in the open database</source>
        <translation>в открытой базе данных</translation>
    </message>
    <message>
        <source>new</source>
        <translation>новый</translation>
    </message>
    <message>
        <source>TV, service %1</source>
        <translation>TV, Service ID %1</translation>
    </message>
    <message>
        <source>Radio, service %1</source>
        <translation>Радио, Service ID %1</translation>
    </message>
    <message>
        <source>Taking adds %1 satellites, %2 transponders, %3 TV and %4 radio channels.</source>
        <translation>Будет добавлено спутников: %1, транспондеров: %2, TV-каналов: %3, радиоканалов: %4.</translation>
    </message>
    <message>
        <source>This does not fit into the open database:
%1</source>
        <translation>Это не поместится в открытую базу данных:
%1</translation>
    </message>
    <message>
        <source>The open database has all of these already.</source>
        <translation>В открытой базе данных всё это уже есть.</translation>
    </message>
    <message>
        <source>Taken: %1 satellites, %2 transponders, %3 TV and %4 radio channels.</source>
        <translation>Взято спутников: %1, транспондеров: %2, TV-каналов: %3, радиоканалов: %4.</translation>
    </message>
</context>
<context>
    <name>quillon::TransponderChoiceDialog</name>
    <message>
        <source>Move to Transponder</source>
        <translation>Перемещение на транспондер</translation>
    </message>
    <message>
        <source>Move the selected channel to this transponder:</source>
        <translation>Переместить выбранный канал на этот транспондер:</translation>
    </message>
    <message>
        <source>Move the %1 selected channels to this transponder:</source>
        <translation>Переместить выбранные каналы (%1) на этот транспондер:</translation>
    </message>
    <message>
        <source>Satellite:</source>
        <translation>Спутник:</translation>
    </message>
    <message>
        <source>Transponder:</source>
        <translation>Транспондер:</translation>
    </message>
</context>
<context>
    <name>quillon::TransponderImportDialog</name>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>Без изменений</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Keep: a channel uses it</source>
        <translation>Оставить: используется каналом</translation>
    </message>
    <message>
        <source>Keep: %1 channels use it</source>
        <translation>Оставить: используется каналами (%1)</translation>
    </message>
    <message>
        <source>Skip: duplicate</source>
        <translation>Пропустить: повтор</translation>
    </message>
    <message>
        <source>Skip: no room</source>
        <translation>Пропустить: нет места</translation>
    </message>
    <message>
        <source>Import Transponders</source>
        <translation>Импорт транспондеров</translation>
    </message>
    <message>
        <source>1 transponder</source>
        <translation>1 транспондер</translation>
    </message>
    <message>
        <source>%1 transponders</source>
        <translation>Транспондеров: %1</translation>
    </message>
    <message>
        <source>&amp;Remove missing: the satellite&apos;s transponders the list lacks (those channels use stay)</source>
        <translation>&amp;Удалить отсутствующие: транспондеры спутника, которых нет в списке (используемые каналами остаются)</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Изменение</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Транспондер</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Сейчас</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Строка</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Применить</translation>
    </message>
    <message>
        <source>Satellite:</source>
        <translation>Спутник:</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Файл:</translation>
    </message>
    <message>
        <source>Satellite of the &amp;list:</source>
        <translation>Спутник из &amp;списка:</translation>
    </message>
    <message>
        <source> (circular %1)</source>
        <translation> (круговая, %1)</translation>
    </message>
    <message>
        <source>left</source>
        <translation>левая</translation>
    </message>
    <message>
        <source>right</source>
        <translation>правая</translation>
    </message>
    <message>
        <source>Skip: DVB-S2 or out of range</source>
        <translation>Пропустить: DVB-S2 или вне диапазона</translation>
    </message>
    <message>
        <source>Skip: unknown FEC</source>
        <translation>Пропустить: неизвестный FEC</translation>
    </message>
    <message>
        <source>Skip: unreadable</source>
        <translation>Пропустить: нечитаемо</translation>
    </message>
</context>
</TS>
