<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>AppMessages</name>
    <message>
        <source>Untitled</source>
        <translation>Adsız</translation>
    </message>
    <message>
        <source>STB Files (*.cdb)</source>
        <translation>Alıcı Dosyaları (*.cdb)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tüm Dosyalar (*)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Farklı Kaydet</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>PDF Olarak Dışa Aktar</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>PDF Dosyaları (*.pdf)</translation>
    </message>
    <message>
        <source>The channel lists could not be printed: the printer did not start.</source>
        <translation>Kanal listeleri yazdırılamadı: yazıcı başlatılamadı.</translation>
    </message>
    <message>
        <source>Failed to write the PDF file %1: %2</source>
        <translation>PDF dosyası %1 yazılamadı: %2</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Dışa Aktar</translation>
    </message>
    <message>
        <source>Import Channel Order</source>
        <translation>Kanal Sırasını İçe Aktar</translation>
    </message>
    <message>
        <source>Channel Orders (*.csv *.cdb)</source>
        <translation>Kanal Sıraları (*.csv *.cdb)</translation>
    </message>
    <message>
        <source>Failed to export the database.</source>
        <translation>Veritabanı dışa aktarılamadı.</translation>
    </message>
    <message>
        <source>Cannot take a channel order from &apos;%1&apos;: %2.</source>
        <translation>&apos;%1&apos; dosyasından kanal sırası alınamıyor: %2.</translation>
    </message>
    <message>
        <source>Compare With</source>
        <translation>Karşılaştır</translation>
    </message>
    <message>
        <source>Cannot compare with &apos;%1&apos;: %2.</source>
        <translation>&apos;%1&apos; ile karşılaştırılamıyor: %2.</translation>
    </message>
    <message>
        <source>Compare the received database with the one that was open before the download?</source>
        <translation>Alınan veritabanı, alıcıdan almadan önce açık olan veritabanıyla karşılaştırılsın mı?</translation>
    </message>
    <message>
        <source>the database before the download</source>
        <translation>alıcıdan almadan önceki veritabanı</translation>
    </message>
    <message>
        <source>Import Transponders</source>
        <translation>Transponderleri İçe Aktar</translation>
    </message>
    <message>
        <source>Transponder Lists (*.xml *.ini)</source>
        <translation>Transponder Listeleri (*.xml *.ini)</translation>
    </message>
    <message>
        <source>Cannot read a transponder list from &apos;%1&apos;: %2.</source>
        <translation>&apos;%1&apos; dosyasından transponder listesi okunamıyor: %2.</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>%1 dosyasındaki değişiklikler kaydedilsin mi?</translation>
    </message>
    <message>
        <source>Discard the changes and reload %1?</source>
        <translation>Değişiklikler atılıp %1 yeniden yüklensin mi?</translation>
    </message>
    <message>
        <source>Failed to open document.</source>
        <translation>Belge açılamadı.</translation>
    </message>
    <message>
        <source>Failed to save document.</source>
        <translation>Belge kaydedilemedi.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a channel database.</source>
        <translation>&apos;%1&apos; bir kanal veritabanı değil.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is shorter than a channel database: the last %2 bytes are missing and read as erased.</source>
        <translation>&apos;%1&apos; bir kanal veritabanından kısa: son %2 bayt eksik ve silinmiş olarak okundu.</translation>
    </message>
    <message>
        <source>The %1 channel list&apos;s count is damaged; Channel &gt; Check Database can recover %2 channels.</source>
        <translation>%1 kanal listesinin sayacı bozuk; Kanal &gt; Veritabanını Denetle %2 kanalı kurtarabilir.</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Hazır</translation>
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
        <translation>Son Dosya</translation>
    </message>
    <message>
        <source>About Tunerdesk</source>
        <translation>Tunerdesk Hakkında</translation>
    </message>
    <message>
        <source>Quillon Tools Version 2.1</source>
        <translation>Quillon Tools Sürüm 2.1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>radio</source>
        <translation>radyo</translation>
    </message>
    <message>
        <source>JSON, every list (*.json)</source>
        <translation>JSON, tüm listeler (*.json)</translation>
    </message>
    <message>
        <source>CSV, TV channels (*.csv)</source>
        <translation>CSV, TV kanalları (*.csv)</translation>
    </message>
    <message>
        <source>CSV, radio channels (*.csv)</source>
        <translation>CSV, radyo kanalları (*.csv)</translation>
    </message>
    <message>
        <source>CSV, favourite lists (*.csv)</source>
        <translation>CSV, favori listeleri (*.csv)</translation>
    </message>
    <message>
        <source>CSV, satellites (*.csv)</source>
        <translation>CSV, uydular (*.csv)</translation>
    </message>
    <message>
        <source>CSV, transponders (*.csv)</source>
        <translation>CSV, transponderler (*.csv)</translation>
    </message>
    <message>
        <source>satellites.xml, satellites and transponders (*.xml)</source>
        <translation>satellites.xml, uydular ve transponderler (*.xml)</translation>
    </message>
    <message>
        <source>The file it replaces could not be kept as a backup: %1</source>
        <translation>Yerine yazılan dosya yedek olarak saklanamadı: %1</translation>
    </message>
    <message>
        <source>%1: not a regular file</source>
        <translation>%1: normal bir dosya değil</translation>
    </message>
    <message>
        <source>&amp;Character Set</source>
        <translation>&amp;Karakter Kümesi</translation>
    </message>
    <message>
        <source>&amp;Automatic (from the language)</source>
        <translation>&amp;Otomatik (Dile Göre)</translation>
    </message>
    <message>
        <source>Read and write satellite names in the character set of your language: %1</source>
        <translation>Uydu adlarını dilinizin karakter kümesiyle oku ve yaz: %1</translation>
    </message>
    <message>
        <source>Read and write satellite names in this character set</source>
        <translation>Uydu adlarını bu karakter kümesiyle oku ve yaz</translation>
    </message>
    <message>
        <source>Take From Another Database</source>
        <translation>Başka Veritabanından Al</translation>
    </message>
    <message>
        <source>Cannot take channels from &apos;%1&apos;: %2.</source>
        <translation>&apos;%1&apos; dosyasından kanal alınamıyor: %2.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; was shorter than a channel database: its last %2 bytes were read as erased. Uploading it replaces the receiver&apos;s %3 with erased data. Upload it anyway?</source>
        <translation>&apos;%1&apos; bir kanal veritabanından kısaydı: son %2 baytı silinmiş olarak okundu. Alıcıya gönderilirse alıcıdaki %3 silinmiş verilerle değiştirilir. Yine de gönderilsin mi?</translation>
    </message>
    <message>
        <source>HD Tunerdesk Editor</source>
        <translation>HD Tunerdesk Düzenleyicisi</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 kaydedildi</translation>
    </message>
    <message>
        <source>Reverted to %1</source>
        <translation>%1 dosyasından geri yüklendi</translation>
    </message>
    <message>
        <source>Imported the channel order of %1</source>
        <translation>%1 dosyasının kanal sırası içe aktarıldı</translation>
    </message>
    <message>
        <source>Check Database...</source>
        <translation>Veritabanını Denetle...</translation>
    </message>
</context>
<context>
    <name>ChannelReport</name>
    <message>
        <source>1 channel</source>
        <translation>1 kanal</translation>
    </message>
    <message>
        <source>%1 channels</source>
        <translation>%1 kanal</translation>
    </message>
    <message>
        <source>%1 (continued)</source>
        <translation>%1 (devam)</translation>
    </message>
    <message>
        <source>No channels</source>
        <translation>Kanal yok</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Sayfa %1 / %2</translation>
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
        <translation>Radyo</translation>
    </message>
    <message>
        <source>%1 %2 &quot;%3&quot;</source>
        <translation>%1 %2 &quot;%3&quot;</translation>
    </message>
    <message>
        <source>%1 record %2 &quot;%3&quot;</source>
        <translation>%1, kayıt %2 &quot;%3&quot;</translation>
    </message>
    <message>
        <source>Satellite %1 &quot;%2&quot;</source>
        <translation>Uydu %1 &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Transponder %1 (%2 %3, satellite id %4)</source>
        <translation>Transponder %1 (%2 %3, uydu kimliği %4)</translation>
    </message>
    <message>
        <source>transponder %1 (%2 %3, satellite id %4)</source>
        <translation>transponder %1 (%2 %3, uydu kimliği %4)</translation>
    </message>
    <message>
        <source>Favourite list %1 &quot;%2&quot;</source>
        <translation>Favori listesi %1 &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1 record %2 (outside the table)</source>
        <translation>%1, kayıt %2 (tablo dışında)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>yok</translation>
    </message>
    <message>
        <source>its satellite lists 200 transponders already</source>
        <translation>uydusunda zaten 200 transponder var</translation>
    </message>
    <message>
        <source>its satellite id is above 127</source>
        <translation>uydu kimliği 127&apos;den büyük</translation>
    </message>
    <message>
        <source>no satellite has its id and the satellite table is full</source>
        <translation>hiçbir uyduda bu kimlik yok ve uydu tablosu dolu</translation>
    </message>
    <message>
        <source>the satellite added for its id lists 200 transponders already</source>
        <translation>bu kimlik için eklenen uyduda zaten 200 transponder var</translation>
    </message>
    <message>
        <source>Duplicate channels</source>
        <translation>Yinelenen kanallar</translation>
    </message>
    <message>
        <source>Order-list entries outside the table</source>
        <translation>Tablo dışındaki sıra listesi girdileri</translation>
    </message>
    <message>
        <source>Order-list entries at free records</source>
        <translation>Boş kayıtları gösteren sıra listesi girdileri</translation>
    </message>
    <message>
        <source>Order-list entries repeating a record</source>
        <translation>Bir kaydı yineleyen sıra listesi girdileri</translation>
    </message>
    <message>
        <source>Channels no order list shows</source>
        <translation>Hiçbir sıra listesinde görünmeyen kanallar</translation>
    </message>
    <message>
        <source>Channels on a transponder outside the table</source>
        <translation>Tablo dışındaki bir transponderde bulunan kanallar</translation>
    </message>
    <message>
        <source>Channels on a free transponder</source>
        <translation>Boş bir transponderde bulunan kanallar</translation>
    </message>
    <message>
        <source>Channels whose transponder names no satellite</source>
        <translation>Transponderi hiçbir uyduyu göstermeyen kanallar</translation>
    </message>
    <message>
        <source>Transponders in use that no satellite lists</source>
        <translation>Hiçbir uydunun listelemediği kullanımdaki transponderler</translation>
    </message>
    <message>
        <source>Transponders in use that no satellite lists or can take</source>
        <translation>Hiçbir uydunun listelemediği ve alamadığı kullanımdaki transponderler</translation>
    </message>
    <message>
        <source>Satellites listing more than 200 transponders</source>
        <translation>200&apos;den fazla transponder listeleyen uydular</translation>
    </message>
    <message>
        <source>Satellites listing a transponder outside the table</source>
        <translation>Tablo dışındaki bir transponderi listeleyen uydular</translation>
    </message>
    <message>
        <source>Satellites listing a free transponder</source>
        <translation>Boş bir transponderi listeleyen uydular</translation>
    </message>
    <message>
        <source>Transponders listed more than once</source>
        <translation>Birden fazla kez listelenen transponderler</translation>
    </message>
    <message>
        <source>Transponders no channel uses</source>
        <translation>Hiçbir kanalın kullanmadığı transponderler</translation>
    </message>
    <message>
        <source>Duplicate satellite ids</source>
        <translation>Yinelenen uydu kimlikleri</translation>
    </message>
    <message>
        <source>Satellite ids above 127</source>
        <translation>127&apos;den büyük uydu kimlikleri</translation>
    </message>
    <message>
        <source>Satellite id flags that disagree with the table</source>
        <translation>Tabloyla uyuşmayan uydu kimliği bayrakları</translation>
    </message>
    <message>
        <source>Stored satellite CRC</source>
        <translation>Kayıtlı uydu CRC&apos;si</translation>
    </message>
    <message>
        <source>Favourites no order list shows</source>
        <translation>Hiçbir sıra listesinde görünmeyen favoriler</translation>
    </message>
    <message>
        <source>Favourites repeated in a list</source>
        <translation>Bir listede yinelenen favoriler</translation>
    </message>
    <message>
        <source>Favourite bits that disagree with the lists</source>
        <translation>Listelerle uyuşmayan favori bitleri</translation>
    </message>
    <message>
        <source>Counts the load set to 0</source>
        <translation>Yüklemede 0&apos;a ayarlanan sayaçlar</translation>
    </message>
    <message>
        <source>Favourite entries the load replaced</source>
        <translation>Yüklemede değiştirilen favori girdileri</translation>
    </message>
    <message>
        <source>%1 %2: record %3 is outside the %4 table (%5 records)</source>
        <translation>%1 %2: %3 kaydı %4 tablosunun dışında (%5 kayıt)</translation>
    </message>
    <message>
        <source>%1 %2: record %3 is already channel %4</source>
        <translation>%1 %2: %3 kaydı zaten %4 kanalı</translation>
    </message>
    <message>
        <source>%1 %2: record %3 is a free slot</source>
        <translation>%1 %2: %3 kaydı boş bir yuva</translation>
    </message>
    <message>
        <source>%1 is in use, but no order list shows it</source>
        <translation>%1 kullanımda, ancak hiçbir sıra listesi onu göstermiyor</translation>
    </message>
    <message>
        <source>%1: transponder %2 is outside the table</source>
        <translation>%1: %2 transponderi tablo dışında</translation>
    </message>
    <message>
        <source>%1: transponder %2 is a free slot</source>
        <translation>%1: %2 transponderi boş bir yuva</translation>
    </message>
    <message>
        <source>%1: %2 names no satellite</source>
        <translation>%1: %2 hiçbir uyduyu göstermiyor</translation>
    </message>
    <message>
        <source>%1: the same channel as %2 (%3, service id %4)</source>
        <translation>%1: %2 ile aynı kanal (%3, servis kimliği %4)</translation>
    </message>
    <message>
        <source>%1: id %2 is above 127</source>
        <translation>%1: %2 kimliği 127&apos;den büyük</translation>
    </message>
    <message>
        <source>%1: id %2 is also the id of %3</source>
        <translation>%1: %2 kimliğini %3 de kullanıyor</translation>
    </message>
    <message>
        <source>%1: lists %2 transponders, more than 200</source>
        <translation>%1: %2 transponder listeliyor, 200&apos;den fazla</translation>
    </message>
    <message>
        <source>%1, transponder row %2: index %3 is outside the table</source>
        <translation>%1, transponder satırı %2: %3 dizini tablo dışında</translation>
    </message>
    <message>
        <source>%1, transponder row %2: slot %3 is free</source>
        <translation>%1, transponder satırı %2: %3 yuvası boş</translation>
    </message>
    <message>
        <source>%1, transponder row %2: %3 is already row %4</source>
        <translation>%1, transponder satırı %2: %3 zaten %4. satırda</translation>
    </message>
    <message>
        <source>%1, transponder row %2: %3 is listed by %4</source>
        <translation>%1, transponder satırı %2: %3, %4 tarafından listeleniyor</translation>
    </message>
    <message>
        <source>%1 is in use by channels, but no satellite lists it, and %2</source>
        <translation>%1 kanallar tarafından kullanılıyor, ancak hiçbir uydu onu listelemiyor ve %2</translation>
    </message>
    <message>
        <source>%1 is in use, but no satellite lists it%2</source>
        <translation>%1 kullanımda, ancak hiçbir uydu onu listelemiyor%2</translation>
    </message>
    <message>
        <source>; no channel uses it</source>
        <translation>; hiçbir kanal onu kullanmıyor</translation>
    </message>
    <message>
        <source>%1, transponder row %2: %3 carries no channel</source>
        <translation>%1, transponder satırı %2: %3 üzerinde kanal yok</translation>
    </message>
    <message>
        <source>Satellite id %1 is marked as taken, but no satellite has it</source>
        <translation>%1 uydu kimliği dolu olarak işaretli, ancak bu kimliğe sahip uydu yok</translation>
    </message>
    <message>
        <source>Satellite id %1 is marked as free, but %2 has it</source>
        <translation>%1 uydu kimliği boş olarak işaretli, ancak %2 bu kimliğe sahip</translation>
    </message>
    <message>
        <source>%1, entry %2: %3 names no channel</source>
        <translation>%1, girdi %2: %3 hiçbir kanalı göstermiyor</translation>
    </message>
    <message>
        <source>%1, entry %2: %3 is already entry %4</source>
        <translation>%1, girdi %2: %3 zaten %4. girdi</translation>
    </message>
    <message>
        <source>%1: its favourite bits name lists %2, but the lists that hold it are %3</source>
        <translation>%1: favori bitleri %2 listelerini gösteriyor, ancak onu içeren listeler %3</translation>
    </message>
    <message>
        <source>The satellite table has no marker (0x%1 0x%2 instead of 0xA5 0xA5)</source>
        <translation>Uydu tablosunda işaret yok (0xA5 0xA5 yerine 0x%1 0x%2)</translation>
    </message>
    <message>
        <source>The stored satellite CRC 0x%1 does not match the table (0x%2)</source>
        <translation>Kayıtlı uydu CRC&apos;si 0x%1 tabloyla uyuşmuyor (0x%2)</translation>
    </message>
    <message>
        <source>The %1 order list&apos;s count %2 is outside 0 to %3; it was loaded as 0</source>
        <translation>%1 sıra listesinin sayacı %2, 0–%3 aralığının dışında; 0 olarak yüklendi</translation>
    </message>
    <message>
        <source>%1: its count %2 is outside 0 to 150; it was loaded as 0</source>
        <translation>%1: sayacı %2, 0–150 aralığının dışında; 0 olarak yüklendi</translation>
    </message>
    <message>
        <source>%1, entry %2: %3; it was loaded as TV record 0</source>
        <translation>%1, girdi %2: %3; TV kaydı 0 olarak yüklendi</translation>
    </message>
    <message>
        <source>%1: entry %2 removed (0x%3 was outside its table)</source>
        <translation>%1: girdi %2 kaldırıldı (0x%3, tablosunun dışındaydı)</translation>
    </message>
    <message>
        <source>%1: entry %2 (0x%3, outside its table) accepted as loaded</source>
        <translation>%1: girdi %2 (0x%3, tablosunun dışında) yüklendiği gibi kabul edildi</translation>
    </message>
    <message>
        <source>The %1 order list&apos;s count %2 is written as %3, the channels it now lists</source>
        <translation>%1 sıra listesinin sayacı %2, şu an listelediği kanal sayısı olan %3 olarak yazıldı</translation>
    </message>
    <message>
        <source>%1: count %2 is written as %3, the entries it now holds</source>
        <translation>%1: sayaç %2, şu an içerdiği girdi sayısı olan %3 olarak yazıldı</translation>
    </message>
    <message>
        <source>The satellite CRC is written anew (0x%1)</source>
        <translation>Uydu CRC&apos;si yeniden yazıldı (0x%1)</translation>
    </message>
    <message>
        <source>%1: transponder count %2 cut to 200</source>
        <translation>%1: transponder sayısı %2, 200&apos;e indirildi</translation>
    </message>
    <message>
        <source>outside the table</source>
        <translation>tablo dışında</translation>
    </message>
    <message>
        <source>a free slot</source>
        <translation>boş yuva</translation>
    </message>
    <message>
        <source>listed elsewhere</source>
        <translation>başka yerde listelenmiş</translation>
    </message>
    <message>
        <source>%1: transponder row %2 (index %3, %4) removed</source>
        <translation>%1: transponder satırı %2 (dizin %3, %4) kaldırıldı</translation>
    </message>
    <message>
        <source>%1: released; no channel uses it</source>
        <translation>%1: serbest bırakıldı; hiçbir kanal onu kullanmıyor</translation>
    </message>
    <message>
        <source>%1: listed again under %2, whose id it carries</source>
        <translation>%1: kimliğini taşıdığı %2 altında yeniden listelendi</translation>
    </message>
    <message>
        <source>%1 added for satellite id %2, which transponders in use carry</source>
        <translation>%1, kullanımdaki transponderlerin taşıdığı %2 uydu kimliği için eklendi</translation>
    </message>
    <message>
        <source>%1: listed under %2</source>
        <translation>%1: %2 altında listelendi</translation>
    </message>
    <message>
        <source>%1 listed again %2</source>
        <translation>%1 %2 yeniden eklendi</translation>
    </message>
    <message>
        <source>from past the list&apos;s count</source>
        <translation>liste sayacının ötesinden alınarak</translation>
    </message>
    <message>
        <source>at the end of its list</source>
        <translation>listesinin sonuna</translation>
    </message>
    <message>
        <source>already listed</source>
        <translation>zaten listede</translation>
    </message>
    <message>
        <source>%1 %2: entry removed (record %3, %4)</source>
        <translation>%1 %2: girdi kaldırıldı (kayıt %3, %4)</translation>
    </message>
    <message>
        <source>%1 removed, a duplicate of %2%3</source>
        <translation>%1 kaldırıldı, %2 ile yineleniyordu%3</translation>
    </message>
    <message>
        <source> (favourite lists %1 now hold it)</source>
        <translation> (artık %1 favori listelerinde)</translation>
    </message>
    <message>
        <source>no channel</source>
        <translation>kanal yok</translation>
    </message>
    <message>
        <source>already in the list</source>
        <translation>zaten listede</translation>
    </message>
    <message>
        <source>%1: entry %2 (%3, %4) removed</source>
        <translation>%1: girdi %2 (%3, %4) kaldırıldı</translation>
    </message>
    <message>
        <source>%1: favourite bits set to lists %2 (were %3)</source>
        <translation>%1: favori bitleri %2 listelerine ayarlandı (önceden %3)</translation>
    </message>
    <message>
        <source>Satellite id %1 marked as %2</source>
        <translation>%1 uydu kimliği %2 olarak işaretlendi</translation>
    </message>
    <message>
        <source>taken</source>
        <translation>dolu</translation>
    </message>
    <message>
        <source>free</source>
        <translation>boş</translation>
    </message>
    <message>
        <source>Channels of the same service (Channel &gt; Find Duplicates)</source>
        <translation>Aynı servise sahip kanallar (Kanal &gt; Yinelenenleri Bul)</translation>
    </message>
    <message>
        <source>%1: the same service as %2 (%3, service id %4)</source>
        <translation>%1: %2 ile aynı servis (%3, servis kimliği %4)</translation>
    </message>
</context>
<context>
    <name>CodePage</name>
    <message>
        <source>unknown code page &apos;%1&apos;</source>
        <translation>bilinmeyen kod sayfası &apos;%1&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a code page in which ASCII is itself; use a single- or double-byte code page (such as CP1252, CP1251 or CP932) or UTF-8</source>
        <translation>&apos;%1&apos;, ASCII karakterlerini olduğu gibi içeren bir kod sayfası değil; tek veya çift baytlı bir kod sayfası (CP1252, CP1251 veya CP932 gibi) ya da UTF-8 kullanın</translation>
    </message>
    <message>
        <source>QUILLON_CODEPAGE: %1; satellite names use the code page of the language, %2</source>
        <translation>QUILLON_CODEPAGE: %1; uydu adları dilin kod sayfasını kullanıyor: %2</translation>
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
        <translation>%1, kayıt %2</translation>
    </message>
    <message>
        <source>record %1</source>
        <translation>kayıt %1</translation>
    </message>
    <message>
        <source>renamed from &apos;%1&apos;</source>
        <translation>eski adı &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 added at %2</source>
        <translation>%1 eklendi (konum %2)</translation>
    </message>
    <message>
        <source>%1 added</source>
        <translation>%1 eklendi</translation>
    </message>
    <message>
        <source>%1 removed from %2</source>
        <translation>%1 kaldırıldı (konum %2)</translation>
    </message>
    <message>
        <source>%1 removed</source>
        <translation>%1 kaldırıldı</translation>
    </message>
    <message>
        <source>%1 moved from %2 to %3</source>
        <translation>%1 taşındı (konum %2 → %3)</translation>
    </message>
    <message>
        <source>%1 changed: %2</source>
        <translation>%1 değişti: %2</translation>
    </message>
</context>
<context>
    <name>ContextMenus</name>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Düzenle</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Delete Channels on This Satellite</source>
        <translation>Bu Uydudaki Kanalları Sil</translation>
    </message>
    <message>
        <source>Delete Channels on This Transponder</source>
        <translation>Bu Transponderdeki Kanalları Sil</translation>
    </message>
    <message>
        <source>Cut             ( Ctrl + X )</source>
        <translation>Kes (Ctrl+X)</translation>
    </message>
    <message>
        <source>Copy           (Ctrl + C )</source>
        <translation>Kopyala (Ctrl+C)</translation>
    </message>
    <message>
        <source>Paste          (Ctrl + V)</source>
        <translation>Yapıştır (Ctrl+V)</translation>
    </message>
    <message>
        <source>Go to X</source>
        <translation>Numaraya Git</translation>
    </message>
    <message>
        <source>Move to X</source>
        <translation>Numaraya Taşı</translation>
    </message>
    <message>
        <source>Search Channel Name</source>
        <translation>Kanal Adı Ara</translation>
    </message>
    <message>
        <source>Add to Fav List</source>
        <translation>Favori Listesine Ekle</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>En Üste Taşı</translation>
    </message>
    <message>
        <source>Move to Bottom</source>
        <translation>En Alta Taşı</translation>
    </message>
    <message>
        <source>Sort...</source>
        <translation>Sırala...</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Kilitle</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Kilidi Aç</translation>
    </message>
    <message>
        <source>Cut           ( Ctrl + X )</source>
        <translation>Kes (Ctrl+X)</translation>
    </message>
    <message>
        <source>Copy         (Ctrl + C )</source>
        <translation>Kopyala (Ctrl+C)</translation>
    </message>
    <message>
        <source>Paste         (Ctrl + V)</source>
        <translation>Yapıştır (Ctrl+V)</translation>
    </message>
    <message>
        <source>View Other Fav List</source>
        <translation>Diğer Favori Listesini Göster</translation>
    </message>
    <message>
        <source>Edit the current row</source>
        <translation>Geçerli satırı düzenle</translation>
    </message>
    <message>
        <source>Delete the selected rows</source>
        <translation>Seçili satırları sil</translation>
    </message>
    <message>
        <source>Copy the selected rows</source>
        <translation>Seçili satırları kopyala</translation>
    </message>
    <message>
        <source>Cut the selected rows, to paste them elsewhere</source>
        <translation>Seçili satırları başka bir yere yapıştırmak için kes</translation>
    </message>
    <message>
        <source>Paste the rows cut or copied</source>
        <translation>Kesilen veya kopyalanan satırları yapıştır</translation>
    </message>
    <message>
        <source>Cancel a cut</source>
        <translation>Kesmeyi iptal et</translation>
    </message>
    <message>
        <source>Move the selected rows one row up</source>
        <translation>Seçili satırları bir satır yukarı taşı</translation>
    </message>
    <message>
        <source>Move the selected rows one row down</source>
        <translation>Seçili satırları bir satır aşağı taşı</translation>
    </message>
    <message>
        <source>Move the selected rows to the top</source>
        <translation>Seçili satırları en üste taşı</translation>
    </message>
    <message>
        <source>Move the selected rows to the bottom</source>
        <translation>Seçili satırları en alta taşı</translation>
    </message>
</context>
<context>
    <name>DialogTexts</name>
    <message>
        <source>Enter a positive integer.</source>
        <translation>Pozitif bir tam sayı girin.</translation>
    </message>
    <message>
        <source>Enter an integer between %1 and %2.</source>
        <translation>%1 ile %2 arasında bir tam sayı girin.</translation>
    </message>
    <message>
        <source>Enter no more than %1 characters.</source>
        <translation>En fazla %1 karakter girin.</translation>
    </message>
    <message>
        <source>Edit Channel</source>
        <translation>Kanalı Düzenle</translation>
    </message>
    <message>
        <source>Add New Satellite</source>
        <translation>Yeni Uydu Ekle</translation>
    </message>
    <message>
        <source>Satellite Edit</source>
        <translation>Uyduyu Düzenle</translation>
    </message>
    <message>
        <source>TP Edit - %1</source>
        <translation>TP Düzenle - %1</translation>
    </message>
    <message>
        <source>TP New - %1</source>
        <translation>Yeni TP - %1</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Dikey</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Yatay</translation>
    </message>
    <message>
        <source>Find Channel Name</source>
        <translation>Kanal Adı Bul</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Sonraki</translation>
    </message>
    <message>
        <source>Prev</source>
        <translation>Önceki</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Go to Line</source>
        <translation>Numaraya Git</translation>
    </message>
    <message>
        <source>Go to..</source>
        <translation>Git:</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Git</translation>
    </message>
    <message>
        <source>Channel Move</source>
        <translation>Kanal Taşı</translation>
    </message>
    <message>
        <source>Move to..</source>
        <translation>Taşı:</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Taşı</translation>
    </message>
    <message>
        <source>Channel Name :</source>
        <translation>Kanal Adı:</translation>
    </message>
    <message>
        <source>Video PID :</source>
        <translation>Video PID:</translation>
    </message>
    <message>
        <source>Audio PID :</source>
        <translation>Ses PID:</translation>
    </message>
    <message>
        <source>PCR PID :</source>
        <translation>PCR PID:</translation>
    </message>
    <message>
        <source>VIDEO CODEC:</source>
        <translation>Video Kodeği:</translation>
    </message>
    <message>
        <source>AUDIO CODEC:</source>
        <translation>Ses Kodeği:</translation>
    </message>
    <message>
        <source>Service ID:</source>
        <translation>Servis Kimliği:</translation>
    </message>
    <message>
        <source>Provider :</source>
        <translation>Sağlayıcı:</translation>
    </message>
    <message>
        <source>Parent Lock</source>
        <translation>Ebeveyn Kilidi</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Kilitli</translation>
    </message>
    <message>
        <source>UnLock</source>
        <translation>Kilitsiz</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Satellite Name</source>
        <translation>Uydu Adı</translation>
    </message>
    <message>
        <source>LNB Type</source>
        <translation>LNB Tipi</translation>
    </message>
    <message>
        <source>LNB Freq</source>
        <translation>LNB Frekansı</translation>
    </message>
    <message>
        <source>DiSEqC</source>
        <translation>DiSEqC</translation>
    </message>
    <message>
        <source>22Khz Tone</source>
        <translation>22 kHz Ton</translation>
    </message>
    <message>
        <source>0/12 Switch</source>
        <translation>0/12 V Anahtarı</translation>
    </message>
    <message>
        <source>LNB Power</source>
        <translation>LNB Gücü</translation>
    </message>
    <message>
        <source>Search Mode</source>
        <translation>Arama Modu</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frekans</translation>
    </message>
    <message>
        <source>SymbolRate</source>
        <translation>Sembol Oranı</translation>
    </message>
    <message>
        <source>Polar</source>
        <translation>Polarizasyon</translation>
    </message>
    <message>
        <source>FEC</source>
        <translation>FEC</translation>
    </message>
    <message>
        <source>The character set %1 has no &quot;%2&quot;: the receiver would show &quot;?&quot; in its place. Change the name, or choose another character set under View &gt; Character Set.</source>
        <translation>%1 karakter kümesinde &quot;%2&quot; karakteri yok: alıcı bunun yerine &quot;?&quot; gösterir. Adı değiştirin veya Görünüm &gt; Karakter Kümesi menüsünden başka bir karakter kümesi seçin.</translation>
    </message>
    <message>
        <source>Arabic (Windows-1256)</source>
        <translation>Arapça (Windows-1256)</translation>
    </message>
    <message>
        <source>Baltic (Windows-1257)</source>
        <translation>Baltık (Windows-1257)</translation>
    </message>
    <message>
        <source>Central European (Windows-1250)</source>
        <translation>Orta Avrupa (Windows-1250)</translation>
    </message>
    <message>
        <source>Chinese Simplified (GBK, 936)</source>
        <translation>Basitleştirilmiş Çince (GBK, 936)</translation>
    </message>
    <message>
        <source>Chinese Traditional (Big5, 950)</source>
        <translation>Geleneksel Çince (Big5, 950)</translation>
    </message>
    <message>
        <source>Cyrillic (Windows-1251)</source>
        <translation>Kiril (Windows-1251)</translation>
    </message>
    <message>
        <source>Greek (Windows-1253)</source>
        <translation>Yunanca (Windows-1253)</translation>
    </message>
    <message>
        <source>Hebrew (Windows-1255)</source>
        <translation>İbranice (Windows-1255)</translation>
    </message>
    <message>
        <source>Japanese (Shift-JIS, 932)</source>
        <translation>Japonca (Shift-JIS, 932)</translation>
    </message>
    <message>
        <source>Korean (949)</source>
        <translation>Korece (949)</translation>
    </message>
    <message>
        <source>Thai (Windows-874)</source>
        <translation>Tayca (Windows-874)</translation>
    </message>
    <message>
        <source>Turkish (Windows-1254)</source>
        <translation>Türkçe (Windows-1254)</translation>
    </message>
    <message>
        <source>Vietnamese (Windows-1258)</source>
        <translation>Vietnamca (Windows-1258)</translation>
    </message>
    <message>
        <source>Western European (Windows-1252)</source>
        <translation>Batı Avrupa (Windows-1252)</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>KAPALI</translation>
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
        <translation>STANDART</translation>
    </message>
    <message>
        <source>UNIVERSAL</source>
        <translation>EVRENSEL</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>AÇIK</translation>
    </message>
</context>
<context>
    <name>Duplicates</name>
    <message>
        <source>The same service</source>
        <translation>Aynı servis</translation>
    </message>
    <message>
        <source>The same name</source>
        <translation>Aynı ad</translation>
    </message>
    <message>
        <source>SD and HD versions</source>
        <translation>SD ve HD sürümleri</translation>
    </message>
</context>
<context>
    <name>HistoryMessages</name>
    <message>
        <source>The transfer succeeded, but the receiver&apos;s history could not be kept: %1</source>
        <translation>Aktarım başarılı oldu, ancak alıcının geçmişi saklanamadı: %1</translation>
    </message>
    <message>
        <source>At its latest download the receiver held %1 TV and %2 radio channels; this upload sends %3 TV and %4 radio channels and replaces them. Upload anyway?</source>
        <translation>Alıcıdan son almada alıcıda %1 TV ve %2 radyo kanalı vardı; bu gönderme %3 TV ve %4 radyo kanalı gönderir ve onların yerine geçer. Yine de gönderilsin mi?</translation>
    </message>
    <message>
        <source>Restore your lists from the upload of %1?</source>
        <translation>Listeleriniz %1 tarihli alıcıya göndermeden geri yüklensin mi?</translation>
    </message>
    <message>
        <source>Delete the download of %1 from the receiver&apos;s history?</source>
        <translation>%1 tarihli alıcıdan alma, alıcının geçmişinden silinsin mi?</translation>
    </message>
    <message>
        <source>Delete the upload of %1 from the receiver&apos;s history?</source>
        <translation>%1 tarihli alıcıya gönderme, alıcının geçmişinden silinsin mi?</translation>
    </message>
    <message>
        <source>the download of %1</source>
        <translation>%1 tarihli alıcıdan alma</translation>
    </message>
    <message>
        <source>the upload of %1</source>
        <translation>%1 tarihli alıcıya gönderme</translation>
    </message>
    <message>
        <source>Cannot read the snapshot &apos;%1&apos;: %2</source>
        <translation>&apos;%1&apos; anlık görüntüsü okunamıyor: %2</translation>
    </message>
    <message>
        <source>The receiver&apos;s history could not be changed: %1</source>
        <translation>Alıcının geçmişi değiştirilemedi: %1</translation>
    </message>
    <message>
        <source>Failed to write &apos;%1&apos;: %2</source>
        <translation>&apos;%1&apos; yazılamadı: %2</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>Matched %1 channel; every channel matched.</source>
        <translation>%1 kanal eşleşti; tüm kanallar eşleşti.</translation>
    </message>
    <message>
        <source>Matched %1 channels; every channel matched.</source>
        <translation>%1 kanal eşleşti; tüm kanallar eşleşti.</translation>
    </message>
    <message>
        <source>%1, ... (%2 more)</source>
        <translation>%1, ... (%2 tane daha)</translation>
    </message>
    <message>
        <source>Matched %1 channel; %2 not matched: %3.</source>
        <translation>%1 kanal eşleşti; %2 kanal eşleşmedi: %3.</translation>
    </message>
    <message>
        <source>Matched %1 channels; %2 not matched: %3.</source>
        <translation>%1 kanal eşleşti; %2 kanal eşleşmedi: %3.</translation>
    </message>
    <message>
        <source>%1 channel of the order file is not in this database.</source>
        <translation>Sıra dosyasındaki %1 kanal bu veritabanında yok.</translation>
    </message>
    <message>
        <source>%1 channels of the order file are not in this database.</source>
        <translation>Sıra dosyasındaki %1 kanal bu veritabanında yok.</translation>
    </message>
    <message>
        <source>The favourite lists were taken over for the matched channels.</source>
        <translation>Eşleşen kanallar için favori listeleri alındı.</translation>
    </message>
    <message>
        <source>%1 favourite entries did not fit: a favourite list holds at most 150 channels.</source>
        <translation>%1 favori girdisi sığmadı: bir favori listesi en fazla 150 kanal içerir.</translation>
    </message>
    <message>
        <source>; duplicate rows collapsed %1</source>
        <translation>; birleştirilen yinelenen satır %1</translation>
    </message>
    <message>
        <source>; circular rows (right as V, left as H) %1</source>
        <translation>; dairesel satır (sağ V, sol H olarak) %1</translation>
    </message>
    <message>
        <source>Imported transponders: %1</source>
        <translation>Transponderler içe aktarıldı: %1</translation>
    </message>
    <message>
        <source>the transponder table is full: %1 of %2</source>
        <translation>transponder tablosu dolu: %1 / %2</translation>
    </message>
    <message>
        <source>%1; %2 transponder no channel uses can be released with Transponder &gt; Remove Unused... or quillon-tool fix IN OUT --release-unused</source>
        <translation>%1; hiçbir kanalın kullanmadığı %2 transponder, Transponder &gt; Kullanılmayanları Kaldır... veya quillon-tool fix IN OUT --release-unused ile serbest bırakılabilir</translation>
    </message>
    <message>
        <source>%1; %2 transponders no channel uses can be released with Transponder &gt; Remove Unused... or quillon-tool fix IN OUT --release-unused</source>
        <translation>%1; hiçbir kanalın kullanmadığı %2 transponder, Transponder &gt; Kullanılmayanları Kaldır... veya quillon-tool fix IN OUT --release-unused ile serbest bırakılabilir</translation>
    </message>
    <message>
        <source>added %1, updated %2, unchanged %3, skipped as DVB-S2 or out of range %4, skipped for unknown FEC %5, removed %6, kept because channels use them %7, did not fit %8</source>
        <translation>eklenen %1, güncellenen %2, değişmeyen %3, DVB-S2 veya aralık dışı olduğu için atlanan %4, bilinmeyen FEC nedeniyle atlanan %5, kaldırılan %6, kanallar kullandığı için tutulan %7, sığmayan %8</translation>
    </message>
    <message>
        <source>; unreadable rows skipped %1</source>
        <translation>; atlanan okunamayan satır %1</translation>
    </message>
    <message>
        <source>line %1: the satellite &quot;%2&quot; has no transponder the receiver can use (DVB-S, 1 to 65000 MHz, 1 to 45000 kS/s, a known FEC)</source>
        <translation>satır %1: &quot;%2&quot; uydusunda alıcının kullanabileceği transponder yok (DVB-S, 1–65000 MHz, 1–45000 kS/s, bilinen bir FEC)</translation>
    </message>
    <message>
        <source>%1 channel of the order file is not in this database: %2.</source>
        <translation>Sıra dosyasındaki %1 kanal bu veritabanında yok: %2.</translation>
    </message>
    <message>
        <source>%1 channels of the order file are not in this database: %2.</source>
        <translation>Sıra dosyasındaki %1 kanal bu veritabanında yok: %2.</translation>
    </message>
    <message>
        <source>Restored your lists: %1 matched, %2 new, %3 gone.</source>
        <translation>Listeleriniz geri yüklendi: %1 eşleşen, %2 yeni, %3 kaybolan.</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Dil</translation>
    </message>
    <message>
        <source>Quillon shows the new language when it starts again.</source>
        <translation>Yeni dil, Quillon yeniden başlatıldığında görünür.</translation>
    </message>
</context>
<context>
    <name>ListPrinting</name>
    <message>
        <source>the pages could not be drawn</source>
        <translation>sayfalar çizilemedi</translation>
    </message>
</context>
<context>
    <name>Lists</name>
    <message>
        <source>Satellite</source>
        <translation>Uydu</translation>
    </message>
    <message>
        <source>TP Count</source>
        <translation>TP Sayısı</translation>
    </message>
    <message>
        <source>Freq</source>
        <translation>Frekans</translation>
    </message>
    <message>
        <source>Polar</source>
        <translation>Polar.</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Sembol</translation>
    </message>
    <message>
        <source>FEC</source>
        <translation>FEC</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Fav Channel Name</source>
        <translation>Favori Kanal Adı</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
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
        <translation>Uydu Adı</translation>
    </message>
    <message>
        <source>TP</source>
        <translation>TP</translation>
    </message>
    <message>
        <source>TV Channel List</source>
        <translation>TV Kanal Listesi</translation>
    </message>
    <message>
        <source>Radio Channel List</source>
        <translation>Radyo Kanal Listesi</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Kilit</translation>
    </message>
    <message>
        <source>FAV</source>
        <translation>FAV</translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation>OTOMATİK</translation>
    </message>
</context>
<context>
    <name>MainFrame</name>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation>&amp;Yeni	Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>&amp;Aç...	Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>&amp;Kaydet	Ctrl+S</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>&amp;Farklı Kaydet...</translation>
    </message>
    <message>
        <source>&amp;Revert to Backup...</source>
        <translation>Yed&amp;ekten Geri Yükle...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Dışa Aktar...</translation>
    </message>
    <message>
        <source>&amp;Import Channel Order...</source>
        <translation>Kanal &amp;Sırasını İçe Aktar...</translation>
    </message>
    <message>
        <source>&amp;Compare With...</source>
        <translation>Kar&amp;şılaştır...</translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>Ya&amp;zdır...	Ctrl+P</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>Baskı Ö&amp;nizleme</translation>
    </message>
    <message>
        <source>Export P&amp;DF...</source>
        <translation>&amp;PDF Olarak Dışa Aktar...</translation>
    </message>
    <message>
        <source>Serial &amp;Transfer...	Ctrl+T</source>
        <translation>Seri Ak&amp;tarım...	Ctrl+T</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Çıkış</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Geri Al	Ctrl+Z</translation>
    </message>
    <message>
        <source>&amp;Redo	Ctrl+Y</source>
        <translation>&amp;Yinele	Ctrl+Y</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Edit	F2</source>
        <translation>Düzenle	F2</translation>
    </message>
    <message>
        <source>Delete	Del</source>
        <translation>Sil	Del</translation>
    </message>
    <message>
        <source>Import Transponders...</source>
        <translation>Transponderleri İçe Aktar...</translation>
    </message>
    <message>
        <source>Go to X	Ctrl+G</source>
        <translation>Numaraya Git	Ctrl+G</translation>
    </message>
    <message>
        <source>Move to X</source>
        <translation>Numaraya Taşı</translation>
    </message>
    <message>
        <source>Search Channel Name	Ctrl+F</source>
        <translation>Kanal Adı Ara	Ctrl+F</translation>
    </message>
    <message>
        <source>Sort...</source>
        <translation>Sırala...</translation>
    </message>
    <message>
        <source>Move to Top	Alt+Home</source>
        <translation>En Üste Taşı	Alt+Home</translation>
    </message>
    <message>
        <source>Move to Bottom	Alt+End</source>
        <translation>En Alta Taşı	Alt+End</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Kilitle</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Kilidi Aç</translation>
    </message>
    <message>
        <source>Check Database...</source>
        <translation>Veritabanını Denetle...</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Araç Çubuğu</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>D&amp;urum Çubuğu</translation>
    </message>
    <message>
        <source>&amp;About Tunerdesk</source>
        <translation>Tunerdesk &amp;Hakkında</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Dosya</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Dü&amp;zen</translation>
    </message>
    <message>
        <source>&amp;Satellite</source>
        <translation>&amp;Uydu</translation>
    </message>
    <message>
        <source>&amp;Transponder</source>
        <translation>&amp;Transponder</translation>
    </message>
    <message>
        <source>&amp;Channel</source>
        <translation>&amp;Kanal</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Görünüm</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>Yeni bir belge oluştur
Yeni</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>Var olan bir belgeyi aç
Aç</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>Etkin belgeyi kaydet
Kaydet</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>Etkin belgeyi yeni bir adla kaydet
Farklı Kaydet</translation>
    </message>
    <message>
        <source>Export the database as CSV (one list) or JSON (every list)
Export</source>
        <translation>Veritabanını CSV (tek liste) veya JSON (tüm listeler) olarak dışa aktar
Dışa Aktar</translation>
    </message>
    <message>
        <source>Load the backup kept by the first save over this file, as a change you can undo
Revert to Backup</source>
        <translation>Bu dosyanın üzerine ilk kayıtta saklanan yedeği, geri alınabilir bir değişiklik olarak yükle
Yedekten Geri Yükle</translation>
    </message>
    <message>
        <source>Put the channels in the order of a channel list exported as CSV or of another database
Import Channel Order</source>
        <translation>Kanalları, CSV olarak dışa aktarılmış bir kanal listesinin veya başka bir veritabanının sırasına koy
Kanal Sırasını İçe Aktar</translation>
    </message>
    <message>
        <source>Print the channel lists
Print</source>
        <translation>Kanal listelerini yazdır
Yazdır</translation>
    </message>
    <message>
        <source>Show the pages the channel lists print on
Print Preview</source>
        <translation>Kanal listelerinin yazdırılacağı sayfaları göster
Baskı Önizleme</translation>
    </message>
    <message>
        <source>Save the printed channel lists as a PDF file
Export PDF</source>
        <translation>Yazdırılan kanal listelerini PDF dosyası olarak kaydet
PDF Olarak Dışa Aktar</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Bu belgeyi aç</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Uygulamadan çık; belgelerin kaydedilip kaydedilmeyeceğini sorar
Çıkış</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>Program bilgilerini, sürüm numarasını ve telif hakkını göster
Hakkında</translation>
    </message>
    <message>
        <source>Undo the last change
Undo</source>
        <translation>Son değişikliği geri al
Geri Al</translation>
    </message>
    <message>
        <source>Redo the change undone last
Redo</source>
        <translation>Son geri alınan değişikliği yinele
Yinele</translation>
    </message>
    <message>
        <source>Show or hide the toolbar
Toggle ToolBar</source>
        <translation>Araç çubuğunu göster veya gizle
Araç Çubuğu</translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle StatusBar</source>
        <translation>Durum çubuğunu göster veya gizle
Durum Çubuğu</translation>
    </message>
    <message>
        <source>Create a new Satellite
New Satellite</source>
        <translation>Yeni bir uydu oluştur
Yeni Uydu</translation>
    </message>
    <message>
        <source>Edit Seleted Satellite
Edit Satellite</source>
        <translation>Seçili uyduyu düzenle
Uyduyu Düzenle</translation>
    </message>
    <message>
        <source>Delete Selected Satellite(s)
Del Satellite</source>
        <translation>Seçili uyduları sil
Uyduyu Sil</translation>
    </message>
    <message>
        <source>Update the selected satellite&apos;s transponders from a satellites.xml or .ini transponder list
Import Transponders</source>
        <translation>Seçili uydunun transponderlerini bir satellites.xml veya .ini transponder listesinden güncelle
Transponderleri İçe Aktar</translation>
    </message>
    <message>
        <source>Create a new Transponder
New Transponder</source>
        <translation>Yeni bir transponder oluştur
Yeni Transponder</translation>
    </message>
    <message>
        <source>Edit Selected Transponder
Edit Transponder</source>
        <translation>Seçili transponderi düzenle
Transponderi Düzenle</translation>
    </message>
    <message>
        <source>Delete Selected Transponder(s)
Del Transponder</source>
        <translation>Seçili transponderleri sil
Transponderi Sil</translation>
    </message>
    <message>
        <source>Create a new Channel
New Channel</source>
        <translation>Yeni bir kanal oluştur
Yeni Kanal</translation>
    </message>
    <message>
        <source>Edit Selected Channel
Edit Channel</source>
        <translation>Seçili kanalı düzenle
Kanalı Düzenle</translation>
    </message>
    <message>
        <source>Del Selected Channel(s)
Del Channel</source>
        <translation>Seçili kanalları sil
Kanalı Sil</translation>
    </message>
    <message>
        <source>Go to Channel By Number
Go to Channel</source>
        <translation>Numarasına göre kanala git
Kanala Git</translation>
    </message>
    <message>
        <source>Channel Move to..
 Channel Move</source>
        <translation>Kanalı bir numaraya taşı
Kanal Taşı</translation>
    </message>
    <message>
        <source>Find Channel By Name
Find Channel By Name
Find Channel By Name
Find Channel By Name</source>
        <translation>Kanalı adına göre bul
Kanalı adına göre bul
Kanalı adına göre bul
Kanalı adına göre bul</translation>
    </message>
    <message>
        <source>Sort the channel list, or the selected channels, by name, satellite or service id
Sort Channels</source>
        <translation>Kanal listesini veya seçili kanalları ada, uyduya ya da servis kimliğine göre sırala
Kanalları Sırala</translation>
    </message>
    <message>
        <source>Move the selected channels to the top of the list
Move to Top</source>
        <translation>Seçili kanalları listenin en üstüne taşı
En Üste Taşı</translation>
    </message>
    <message>
        <source>Move the selected channels to the bottom of the list
Move to Bottom</source>
        <translation>Seçili kanalları listenin en altına taşı
En Alta Taşı</translation>
    </message>
    <message>
        <source>Set the parental lock of the selected channels
Lock</source>
        <translation>Seçili kanallara ebeveyn kilidi koy
Kilitle</translation>
    </message>
    <message>
        <source>Clear the parental lock of the selected channels
Unlock</source>
        <translation>Seçili kanalların ebeveyn kilidini kaldır
Kilidi Aç</translation>
    </message>
    <message>
        <source>Data Exchageing Tool
 Serial Transfer Tool</source>
        <translation>Alıcıyla veri alışverişi
Seri Aktarım</translation>
    </message>
    <message>
        <source>Check the database and fix what can be fixed safely
Check Database</source>
        <translation>Veritabanını denetle ve güvenle düzeltilebilenleri düzelt
Veritabanını Denetle</translation>
    </message>
    <message>
        <source>Show what differs between another database and the open one
Compare With</source>
        <translation>Başka bir veritabanı ile açık olan arasındaki farkları göster
Karşılaştır</translation>
    </message>
    <message>
        <source>Move Up	Alt+Up</source>
        <translation>Yukarı Taşı	Alt+Up</translation>
    </message>
    <message>
        <source>Move Down	Alt+Down</source>
        <translation>Aşağı Taşı	Alt+Down</translation>
    </message>
    <message>
        <source>Filter Channels	Ctrl+I</source>
        <translation>Kanalları Filtrele	Ctrl+I</translation>
    </message>
    <message>
        <source>Delete the channels not shown...</source>
        <translation>Gösterilmeyen Kanalları Sil...</translation>
    </message>
    <message>
        <source>Move the selected channels one row up
Move Up</source>
        <translation>Seçili kanalları bir satır yukarı taşı
Yukarı Taşı</translation>
    </message>
    <message>
        <source>Move the selected channels one row down
Move Down</source>
        <translation>Seçili kanalları bir satır aşağı taşı
Aşağı Taşı</translation>
    </message>
    <message>
        <source>Filter the channel list by name, satellite, transponder, lock or favourite list
Filter Channels</source>
        <translation>Kanal listesini ada, uyduya, transpondere, kilide veya favori listesine göre filtrele
Kanalları Filtrele</translation>
    </message>
    <message>
        <source>Delete every channel of the list that the filter hides
Delete Channels Not Shown</source>
        <translation>Listede filtrenin gizlediği tüm kanalları sil
Gösterilmeyen Kanalları Sil</translation>
    </message>
    <message>
        <source>&amp;Take From Another Database...</source>
        <translation>&amp;Başka Veritabanından Al...</translation>
    </message>
    <message>
        <source>Remove Unused...</source>
        <translation>Kullanılmayanları Kaldır...</translation>
    </message>
    <message>
        <source>Merge Near Duplicates...</source>
        <translation>Yakın Kopyaları Birleştir...</translation>
    </message>
    <message>
        <source>Find Duplicates...</source>
        <translation>Yinelenenleri Bul...</translation>
    </message>
    <message>
        <source>Release the transponders no channel uses, of the selected satellite or of all
Remove Unused Transponders</source>
        <translation>Seçili uydunun veya tüm uyduların, hiçbir kanalın kullanmadığı transponderlerini serbest bırak
Kullanılmayan Transponderleri Kaldır</translation>
    </message>
    <message>
        <source>Move the channels of transponders with a twin within 2 MHz onto the twin and release them
Merge Near Duplicates</source>
        <translation>2 MHz içinde ikizi olan transponderlerin kanallarını ikize taşı ve bu transponderleri serbest bırak
Yakın Kopyaları Birleştir</translation>
    </message>
    <message>
        <source>Find channels listed more than once and remove all but one of each
Find Duplicates</source>
        <translation>Birden fazla kez listelenen kanalları bul ve her birinden yalnızca birini bırak
Yinelenenleri Bul</translation>
    </message>
    <message>
        <source>Take satellites, transponders and channels from another database into the open one
Take From</source>
        <translation>Başka bir veritabanındaki uyduları, transponderleri ve kanalları açık olana al
Başka Veritabanından Al</translation>
    </message>
    <message>
        <source>Receiver &amp;History...</source>
        <translation>Alıcı &amp;Geçmişi...</translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>&amp;Kes	Ctrl+X</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>K&amp;opyala	Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>Ya&amp;pıştır	Ctrl+V</translation>
    </message>
    <message>
        <source>Move to Transponder...</source>
        <translation>Transpondere Taşı...</translation>
    </message>
    <message>
        <source>User Guide	F1</source>
        <translation>Kullanım Kılavuzu	F1</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Klavye Kısayolları</translation>
    </message>
    <message>
        <source>Cut the selected rows of the list, to paste them elsewhere
Cut</source>
        <translation>Listenin seçili satırlarını başka bir yere yapıştırmak için kes
Kes</translation>
    </message>
    <message>
        <source>Copy the selected rows of the list
Copy</source>
        <translation>Listenin seçili satırlarını kopyala
Kopyala</translation>
    </message>
    <message>
        <source>Paste the rows cut or copied into the list
Paste</source>
        <translation>Kesilen veya kopyalanan satırları listeye yapıştır
Yapıştır</translation>
    </message>
    <message>
        <source>Show the guide to the main tasks
User Guide</source>
        <translation>Temel görevlerin kılavuzunu göster
Kullanım Kılavuzu</translation>
    </message>
    <message>
        <source>List every key of the menus and lists
Keyboard Shortcuts</source>
        <translation>Menülerin ve listelerin tüm tuşlarını listele
Klavye Kısayolları</translation>
    </message>
    <message>
        <source>Put the selected channels on another transponder of a satellite
Move to Transponder</source>
        <translation>Seçili kanalları bir uydunun başka bir transponderine taşı
Transpondere Taşı</translation>
    </message>
    <message>
        <source>Show the databases that went to or came from the receiver
Receiver History</source>
        <translation>Alıcıya gönderilen veya alıcıdan alınan veritabanlarını göster
Alıcı Geçmişi</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>NO SUPPORT FOR OLD DataBase</source>
        <translation>Eski veritabanı desteklenmiyor</translation>
    </message>
    <message>
        <source>This Satellite don&apos;t delete. %1 have %2 channel(s)</source>
        <translation>Bu uydu silinemez. %1 üzerinde %2 kanal var</translation>
    </message>
    <message>
        <source>%1 channel(s) added to FAV %2; %3 did not fit: a favourite list holds at most 150 channels.</source>
        <translation>%1 kanal FAV %2 listesine eklendi; %3 kanal sığmadı: bir favori listesi en fazla 150 kanal içerir.</translation>
    </message>
    <message>
        <source>%1 channel(s) already in FAV %2 were skipped.</source>
        <translation>FAV %2 listesinde zaten bulunan %1 kanal atlandı.</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... ve %1 tane daha</translation>
    </message>
    <message>
        <source>There are only %1 channels in this list.</source>
        <translation>Bu listede yalnızca %1 kanal var.</translation>
    </message>
    <message>
        <source>This Transponder don&apos;t delete. It has %1 channel(s)</source>
        <translation>Bu transponder silinemez. Üzerinde %1 kanal var</translation>
    </message>
    <message>
        <source>Delete the %1 channel on %2?</source>
        <translation>%2 üzerindeki %1 kanal silinsin mi?</translation>
    </message>
    <message>
        <source>Delete the %1 channels on %2?</source>
        <translation>%2 üzerindeki %1 kanal silinsin mi?</translation>
    </message>
    <message>
        <source>There are no channels on %1.</source>
        <translation>%1 üzerinde kanal yok.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>WARNNING</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>Satellite Momery full.</source>
        <translation>Uydu belleği dolu.</translation>
    </message>
    <message>
        <source>Satellite Name Invalid!</source>
        <translation>Geçersiz uydu adı!</translation>
    </message>
    <message>
        <source>Select Satellite!</source>
        <translation>Uydu seçin!</translation>
    </message>
    <message>
        <source>Select Satellite</source>
        <translation>Uydu seçin</translation>
    </message>
    <message>
        <source>Satellite Error.</source>
        <translation>Uydu hatası.</translation>
    </message>
    <message>
        <source>Select TP</source>
        <translation>TP seçin</translation>
    </message>
    <message>
        <source>Memory Full</source>
        <translation>Bellek dolu</translation>
    </message>
    <message>
        <source>Invalid Data! Check Frequency</source>
        <translation>Geçersiz veri! Frekansı kontrol edin</translation>
    </message>
    <message>
        <source>Invalid Data! Check SymbolRate</source>
        <translation>Geçersiz veri! Sembol oranını kontrol edin</translation>
    </message>
    <message>
        <source>Invalid Data! Check FEC</source>
        <translation>Geçersiz veri! FEC değerini kontrol edin</translation>
    </message>
    <message>
        <source>Select Tp &amp; Satellite First!</source>
        <translation>Önce TP ve uydu seçin!</translation>
    </message>
    <message>
        <source>Sorry!, Channel Overflow</source>
        <translation>Kanal sayısı sınırı aşıldı!</translation>
    </message>
    <message>
        <source>Check Video PID!!</source>
        <translation>Video PID değerini kontrol edin!</translation>
    </message>
    <message>
        <source>Check Audio PID!!</source>
        <translation>Ses PID değerini kontrol edin!</translation>
    </message>
    <message>
        <source>Check PCR PID!!</source>
        <translation>PCR PID değerini kontrol edin!</translation>
    </message>
    <message>
        <source>ServiceName Invalid</source>
        <translation>Geçersiz kanal adı</translation>
    </message>
    <message>
        <source>Select Channel!</source>
        <translation>Kanal seçin!</translation>
    </message>
    <message>
        <source>No Channel!</source>
        <translation>Kanal yok!</translation>
    </message>
    <message>
        <source>Not Found</source>
        <translation>Bulunamadı</translation>
    </message>
    <message>
        <source>Search continued from the top of the list.</source>
        <translation>Arama listenin başından sürdürüldü.</translation>
    </message>
    <message>
        <source>Search continued from the bottom of the list.</source>
        <translation>Arama listenin sonundan sürdürüldü.</translation>
    </message>
    <message>
        <source>Delete the %1 channel of the %2 that the filter hides?</source>
        <translation>%2 içinde filtrenin gizlediği %1 kanal silinsin mi?</translation>
    </message>
    <message>
        <source>Delete the %1 channels of the %2 that the filter hides?</source>
        <translation>%2 içinde filtrenin gizlediği %1 kanal silinsin mi?</translation>
    </message>
    <message>
        <source>The filter hides no channel.</source>
        <translation>Filtre hiçbir kanalı gizlemiyor.</translation>
    </message>
    <message>
        <source>The new channel is not shown: the filter hides it.</source>
        <translation>Yeni kanal gösterilmiyor: filtre onu gizliyor.</translation>
    </message>
    <message>
        <source>Channels are moved with Cut (Ctrl+X), then Paste (Ctrl+V) on the row they go before.</source>
        <translation>Kanallar şöyle taşınır: Kes (Ctrl+X), ardından önüne gelecekleri satırda Yapıştır (Ctrl+V).</translation>
    </message>
    <message>
        <source>Deleted %1 channel. Ctrl+Z takes it back.</source>
        <translation>%1 kanal silindi. Ctrl+Z ile geri alınabilir.</translation>
    </message>
    <message>
        <source>Deleted %1 channels. Ctrl+Z takes it back.</source>
        <translation>%1 kanal silindi. Ctrl+Z ile geri alınabilir.</translation>
    </message>
    <message>
        <source>Deleted %1 favourite. Ctrl+Z takes it back.</source>
        <translation>%1 favori silindi. Ctrl+Z ile geri alınabilir.</translation>
    </message>
    <message>
        <source>Deleted %1 favourites. Ctrl+Z takes it back.</source>
        <translation>%1 favori silindi. Ctrl+Z ile geri alınabilir.</translation>
    </message>
    <message>
        <source>Deleted %1 satellite. Ctrl+Z takes it back.</source>
        <translation>%1 uydu silindi. Ctrl+Z ile geri alınabilir.</translation>
    </message>
    <message>
        <source>Deleted %1 satellites. Ctrl+Z takes it back.</source>
        <translation>%1 uydu silindi. Ctrl+Z ile geri alınabilir.</translation>
    </message>
    <message>
        <source>Deleted %1 transponder. Ctrl+Z takes it back.</source>
        <translation>%1 transponder silindi. Ctrl+Z ile geri alınabilir.</translation>
    </message>
    <message>
        <source>Deleted %1 transponders. Ctrl+Z takes it back.</source>
        <translation>%1 transponder silindi. Ctrl+Z ile geri alınabilir.</translation>
    </message>
    <message>
        <source>No transponder is unused: every one carries a channel.</source>
        <translation>Kullanılmayan transponder yok: her biri bir kanal taşıyor.</translation>
    </message>
    <message>
        <source>No transponder has a twin of the same polarisation within 2 MHz listed before it.</source>
        <translation>Hiçbir transponderin, kendisinden önce listelenmiş, 2 MHz içinde aynı polarizasyonlu bir ikizi yok.</translation>
    </message>
    <message>
        <source>Release the %1 transponder that no channel uses?</source>
        <translation>Hiçbir kanalın kullanmadığı %1 transponder serbest bırakılsın mı?</translation>
    </message>
    <message>
        <source>Release the %1 transponders that no channel uses?</source>
        <translation>Hiçbir kanalın kullanmadığı %1 transponder serbest bırakılsın mı?</translation>
    </message>
    <message>
        <source>Merge the %1 transponder that has a twin of the same polarisation within 2 MHz into the twin listed first? Its channels move there.</source>
        <translation>2 MHz içinde aynı polarizasyonlu bir ikizi olan %1 transponder, ilk listelenen ikiziyle birleştirilsin mi? Kanalları oraya taşınır.</translation>
    </message>
    <message>
        <source>Merge the %1 transponders that have a twin of the same polarisation within 2 MHz into the twin listed first? Their channels move there.</source>
        <translation>2 MHz içinde aynı polarizasyonlu bir ikizi olan %1 transponder, ilk listelenen ikiziyle birleştirilsin mi? Kanalları oraya taşınır.</translation>
    </message>
    <message>
        <source>No satellite lists a transponder to move the channels to.</source>
        <translation>Hiçbir uydu, kanalların taşınabileceği bir transponder listelemiyor.</translation>
    </message>
</context>
<context>
    <name>Print</name>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Uydu</translation>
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
        <translation>Uydu Ekleme</translation>
    </message>
    <message>
        <source>Edit Satellite</source>
        <translation>Uydu Düzenleme</translation>
    </message>
    <message>
        <source>Delete Satellite</source>
        <translation>Uydu Silme</translation>
    </message>
    <message>
        <source>Delete Satellites</source>
        <translation>Uyduları Silme</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Transponder Ekleme</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>Transponder Düzenleme</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>Transponder Silme</translation>
    </message>
    <message>
        <source>Delete Transponders</source>
        <translation>Transponderleri Silme</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>Kanal Ekleme</translation>
    </message>
    <message>
        <source>Edit Channel</source>
        <translation>Kanal Düzenleme</translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation>Kanal Silme</translation>
    </message>
    <message>
        <source>Delete Channels</source>
        <translation>Kanalları Silme</translation>
    </message>
    <message>
        <source>Move Channel</source>
        <translation>Kanal Taşıma</translation>
    </message>
    <message>
        <source>Move Channels</source>
        <translation>Kanalları Taşıma</translation>
    </message>
    <message>
        <source>Add Favourite</source>
        <translation>Favori Ekleme</translation>
    </message>
    <message>
        <source>Add Favourites</source>
        <translation>Favorileri Ekleme</translation>
    </message>
    <message>
        <source>Remove Favourite</source>
        <translation>Favori Kaldırma</translation>
    </message>
    <message>
        <source>Remove Favourites</source>
        <translation>Favorileri Kaldırma</translation>
    </message>
    <message>
        <source>Move Favourite</source>
        <translation>Favori Taşıma</translation>
    </message>
    <message>
        <source>Move Favourites</source>
        <translation>Favorileri Taşıma</translation>
    </message>
    <message>
        <source>Move Satellite</source>
        <translation>Uydu Taşıma</translation>
    </message>
    <message>
        <source>Move Satellites</source>
        <translation>Uyduları Taşıma</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Alıcıdan Alma</translation>
    </message>
    <message>
        <source>Revert to Backup</source>
        <translation>Yedekten Geri Yükleme</translation>
    </message>
    <message>
        <source>Fix Database</source>
        <translation>Veritabanı Düzeltme</translation>
    </message>
    <message>
        <source>Sort Channels</source>
        <translation>Kanalları Sıralama</translation>
    </message>
    <message>
        <source>Import Channel Order</source>
        <translation>Kanal Sırasını İçe Aktarma</translation>
    </message>
    <message>
        <source>Import Transponders</source>
        <translation>Transponderleri İçe Aktarma</translation>
    </message>
    <message>
        <source>Lock Channel</source>
        <translation>Kanal Kilitleme</translation>
    </message>
    <message>
        <source>Lock Channels</source>
        <translation>Kanalları Kilitleme</translation>
    </message>
    <message>
        <source>Unlock Channel</source>
        <translation>Kanal Kilidini Açma</translation>
    </message>
    <message>
        <source>Unlock Channels</source>
        <translation>Kanalların Kilidini Açma</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Değişiklik</translation>
    </message>
    <message>
        <source>Delete Channels Not Shown</source>
        <translation>Gösterilmeyen Kanalları Silme</translation>
    </message>
    <message>
        <source>Remove Unused Transponders</source>
        <translation>Kullanılmayan Transponderleri Kaldırma</translation>
    </message>
    <message>
        <source>Merge Near-Duplicate Transponders</source>
        <translation>Yakın Kopya Transponderleri Birleştirme</translation>
    </message>
    <message>
        <source>Remove Duplicates</source>
        <translation>Yinelenenleri Kaldırma</translation>
    </message>
    <message>
        <source>Take Channels</source>
        <translation>Kanal Alma</translation>
    </message>
    <message>
        <source>Move Channel to Transponder</source>
        <translation>Kanalı Transpondere Taşıma</translation>
    </message>
    <message>
        <source>Move Channels to Transponder</source>
        <translation>Kanalları Transpondere Taşıma</translation>
    </message>
    <message>
        <source>Restore My Lists</source>
        <translation>Listelerimi Geri Yükleme</translation>
    </message>
</context>
<context>
    <name>Take</name>
    <message>
        <source>the name of satellite &apos;%1&apos; has a character the code page %2 cannot hold: %3</source>
        <translation>&apos;%1&apos; uydusunun adında %2 kod sayfasının içeremediği bir karakter var: %3</translation>
    </message>
    <message>
        <source>%1 satellites to add, %2 places left in the satellite list</source>
        <translation>%1 uydu eklenecek, uydu listesinde %2 yer kaldı</translation>
    </message>
    <message>
        <source>%1 transponders to add, %2 places left in the transponder table</source>
        <translation>%1 transponder eklenecek, transponder tablosunda %2 yer kaldı</translation>
    </message>
    <message>
        <source>%1 transponders to add to &apos;%2&apos;, %3 places left in its list</source>
        <translation>%1 transponder &apos;%2&apos; uydusuna eklenecek, listesinde %3 yer kaldı</translation>
    </message>
    <message>
        <source>%1 channels chosen, %2 places left in the TV list</source>
        <translation>%1 kanal seçildi, TV listesinde %2 yer kaldı</translation>
    </message>
    <message>
        <source>%1 channels chosen, %2 places left in the radio list</source>
        <translation>%1 kanal seçildi, radyo listesinde %2 yer kaldı</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: %2 channels, %3 transponders added, the satellite added</source>
        <translation>&apos;%1&apos;: %2 kanal, %3 transponder eklendi, uydu eklendi</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: %2 channels, %3 transponders added</source>
        <translation>&apos;%1&apos;: %2 kanal, %3 transponder eklendi</translation>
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
        <translation>dahili</translation>
    </message>
    <message>
        <source>serial</source>
        <translation>seri</translation>
    </message>
    <message>
        <source>SEND SATELLITE DATA...</source>
        <translation>Uydu verileri gönderiliyor...</translation>
    </message>
    <message>
        <source>SEND TPINFO DATA...</source>
        <translation>Transponder verileri gönderiliyor...</translation>
    </message>
    <message>
        <source>SEND CHANNEL LIST DATA...</source>
        <translation>Kanal listesi verileri gönderiliyor...</translation>
    </message>
    <message>
        <source>SEND TV CHANNEL DATA...</source>
        <translation>TV kanalı verileri gönderiliyor...</translation>
    </message>
    <message>
        <source>SEND RADIO CHANNEL DATA...</source>
        <translation>Radyo kanalı verileri gönderiliyor...</translation>
    </message>
    <message>
        <source>SEND FAVOITE LIST...</source>
        <translation>Favori listesi gönderiliyor...</translation>
    </message>
    <message>
        <source>SATELLITE DATA...</source>
        <translation>Uydu verileri...</translation>
    </message>
    <message>
        <source>TRANSPONDER DATA...</source>
        <translation>Transponder verileri...</translation>
    </message>
    <message>
        <source>CHANNEL LIST DATA...</source>
        <translation>Kanal listesi verileri...</translation>
    </message>
    <message>
        <source>TV CHANNEL...</source>
        <translation>TV kanalları...</translation>
    </message>
    <message>
        <source>RADIO CHANNEL...</source>
        <translation>Radyo kanalları...</translation>
    </message>
    <message>
        <source>FAVLITE LIST...</source>
        <translation>Favori listesi...</translation>
    </message>
    <message>
        <source>satellites</source>
        <translation>uydular</translation>
    </message>
    <message>
        <source>transponders</source>
        <translation>transponderler</translation>
    </message>
    <message>
        <source>channel order lists</source>
        <translation>kanal sıra listeleri</translation>
    </message>
    <message>
        <source>TV channels</source>
        <translation>TV kanalları</translation>
    </message>
    <message>
        <source>radio channels</source>
        <translation>radyo kanalları</translation>
    </message>
    <message>
        <source>favourites</source>
        <translation>favoriler</translation>
    </message>
    <message>
        <source>Serial Connection</source>
        <translation>Seri Bağlantı</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>PC -&gt; SetTopBox</source>
        <translation>PC -&gt; Alıcı</translation>
    </message>
    <message>
        <source>SetTopBox -&gt; PC</source>
        <translation>Alıcı -&gt; PC</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Bağlan</translation>
    </message>
    <message>
        <source>DisConnect</source>
        <translation>Bağlantıyı Kes</translation>
    </message>
    <message>
        <source>Data Transfer</source>
        <translation>Veri Aktarımı</translation>
    </message>
    <message>
        <source>Serial Port</source>
        <translation>Seri Port</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Doğrula</translation>
    </message>
    <message>
        <source>Reading the receiver&apos;s database back to verify...</source>
        <translation>Doğrulamak için alıcının veritabanı geri okunuyor...</translation>
    </message>
    <message>
        <source>Reading the database a second time to verify...</source>
        <translation>Doğrulamak için veritabanı ikinci kez okunuyor...</translation>
    </message>
    <message>
        <source>Verified: the receiver holds what was sent.</source>
        <translation>Doğrulandı: alıcıdaki veriler gönderilenle aynı.</translation>
    </message>
    <message>
        <source>Verify failed: the receiver&apos;s %1 differ from what was sent.</source>
        <translation>Doğrulama başarısız: alıcıdaki %1 gönderilenden farklı.</translation>
    </message>
    <message>
        <source>Verified: both reads agree.</source>
        <translation>Doğrulandı: iki okuma aynı.</translation>
    </message>
    <message>
        <source>Verify failed: the two reads differ in the %1; nothing was taken over.</source>
        <translation>Doğrulama başarısız: iki okuma %1 bakımından farklı; hiçbir şey alınmadı.</translation>
    </message>
    <message>
        <source>Not verified: the line went away.</source>
        <translation>Doğrulanmadı: bağlantı koptu.</translation>
    </message>
    <message>
        <source>Download complete: %1 TV, %2 radio (verified)</source>
        <translation>Alıcıdan alma tamamlandı: %1 TV, %2 radyo (doğrulandı)</translation>
    </message>
    <message>
        <source>Download complete: %1 TV, %2 radio (not verified)</source>
        <translation>Alıcıdan alma tamamlandı: %1 TV, %2 radyo (doğrulanmadı)</translation>
    </message>
    <message>
        <source>Upload complete (verified)</source>
        <translation>Alıcıya gönderme tamamlandı (doğrulandı)</translation>
    </message>
    <message>
        <source>Upload complete (not verified)</source>
        <translation>Alıcıya gönderme tamamlandı (doğrulanmadı)</translation>
    </message>
    <message>
        <source>The receiver stopped answering during the %1 (block %2 of %3); the open database was not changed.</source>
        <translation>Alıcı, %1 aktarılırken yanıt vermeyi bıraktı (blok %2 / %3); açık veritabanı değiştirilmedi.</translation>
    </message>
    <message>
        <source>The line to the receiver went away during the %1 (block %2 of %3); the open database was not changed.</source>
        <translation>Alıcıyla bağlantı, %1 aktarılırken koptu (blok %2 / %3); açık veritabanı değiştirilmedi.</translation>
    </message>
    <message>
        <source>The download was stopped during the %1 (block %2 of %3); the open database was not changed.</source>
        <translation>Alıcıdan alma, %1 aktarılırken durduruldu (blok %2 / %3); açık veritabanı değiştirilmedi.</translation>
    </message>
    <message>
        <source>The receiver stopped answering during the %1 (block %2 of %3); its database may be incomplete: upload again.</source>
        <translation>Alıcı, %1 aktarılırken yanıt vermeyi bıraktı (blok %2 / %3); alıcının veritabanı eksik olabilir: yeniden gönderin.</translation>
    </message>
    <message>
        <source>The line to the receiver went away during the %1 (block %2 of %3); its database may be incomplete: upload again.</source>
        <translation>Alıcıyla bağlantı, %1 aktarılırken koptu (blok %2 / %3); alıcının veritabanı eksik olabilir: yeniden gönderin.</translation>
    </message>
    <message>
        <source>The upload was stopped during the %1 (block %2 of %3); the receiver&apos;s database may be incomplete.</source>
        <translation>Alıcıya gönderme, %1 aktarılırken durduruldu (blok %2 / %3); alıcının veritabanı eksik olabilir.</translation>
    </message>
    <message>
        <source>The receiver did not answer; nothing was transferred and the open database was not changed.</source>
        <translation>Alıcı yanıt vermedi; hiçbir şey aktarılmadı ve açık veritabanı değiştirilmedi.</translation>
    </message>
    <message>
        <source>The line to the receiver went away before it answered; the open database was not changed.</source>
        <translation>Alıcıyla bağlantı, alıcı yanıt vermeden koptu; açık veritabanı değiştirilmedi.</translation>
    </message>
    <message>
        <source>The transfer was stopped before the receiver answered; the open database was not changed.</source>
        <translation>Aktarım, alıcı yanıt vermeden durduruldu; açık veritabanı değiştirilmedi.</translation>
    </message>
    <message>
        <source>channel records</source>
        <translation>kanal kayıtları</translation>
    </message>
    <message>
        <source>radio channel records</source>
        <translation>radyo kanalı kayıtları</translation>
    </message>
    <message>
        <source>favourite lists</source>
        <translation>favori listeleri</translation>
    </message>
    <message>
        <source>%1 of the check&apos;s read</source>
        <translation>doğrulama okumasındaki %1</translation>
    </message>
    <message>
        <source>Waiting for the receiver... %1 s</source>
        <translation>Alıcı bekleniyor... %1 sn</translation>
    </message>
    <message>
        <source>The receiver has not answered for %1 seconds. Keep waiting, or stop the transfer?</source>
        <translation>Alıcı %1 saniyedir yanıt vermiyor. Beklemeye devam edilsin mi, yoksa aktarım durdurulsun mu?</translation>
    </message>
    <message>
        <source>Keep Waiting</source>
        <translation>Beklemeye Devam Et</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>%1 kaldı</translation>
    </message>
    <message>
        <source>%1 cannot be opened: permission denied. Members of the group &apos;%2&apos; may use it (sudo adduser $USER %2, then log in again).</source>
        <translation>%1 açılamıyor: izin reddedildi. &apos;%2&apos; grubunun üyeleri kullanabilir (sudo adduser $USER %2, ardından yeniden oturum açın).</translation>
    </message>
    <message>
        <source>%1 cannot be opened: permission denied.</source>
        <translation>%1 açılamıyor: izin reddedildi.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: missing, busy, or not a serial device.</source>
        <translation>%1 açılamıyor: yok, meşgul veya seri aygıt değil.</translation>
    </message>
</context>
<context>
    <name>quillon::CLineupView</name>
    <message>
        <source>FAV %1 Channel List</source>
        <translation>FAV %1 Kanal Listesi</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Geri Al</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Geri Al: %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Yinele</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Yinele: %1</translation>
    </message>
    <message>
        <source>%1 TV, %2 radio, %3 selected</source>
        <translation>%1 TV, %2 radyo, %3 seçili</translation>
    </message>
    <message>
        <source>shown %1 of %2</source>
        <translation>Gösterilen: %1 / %2</translation>
    </message>
    <message>
        <source>1 channel</source>
        <translation>1 kanal</translation>
    </message>
    <message>
        <source>%1 channels</source>
        <translation>%1 kanal</translation>
    </message>
    <message>
        <source>FAV %1 : %2</source>
        <translation>FAV %1 : %2</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Geri Al</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Geri Al: %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Yinele</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Yinele: %1</translation>
    </message>
</context>
<context>
    <name>quillon::CheckDatabaseDialog</name>
    <message>
        <source>can be fixed</source>
        <translation>düzeltilebilir</translation>
    </message>
    <message>
        <source>to fix by hand</source>
        <translation>elle düzeltilmeli</translation>
    </message>
    <message>
        <source>information</source>
        <translation>bilgi</translation>
    </message>
    <message>
        <source>Check Database</source>
        <translation>Veritabanını Denetle</translation>
    </message>
    <message>
        <source>Fix</source>
        <translation>Düzelt</translation>
    </message>
    <message>
        <source>%1 (%2, %3)</source>
        <translation>%1 (%2, %3)</translation>
    </message>
    <message>
        <source>No findings: the database is consistent.</source>
        <translation>Bulgu yok: veritabanı tutarlı.</translation>
    </message>
    <message>
        <source>%1 findings, %2 of them can be fixed. Double-click a finding to select its row.</source>
        <translation>%1 bulgu, %2 tanesi düzeltilebilir. Satırını seçmek için bir bulguya çift tıklayın.</translation>
    </message>
    <message>
        <source>1 change made.</source>
        <translation>1 değişiklik yapıldı.</translation>
    </message>
    <message>
        <source>%1 changes made.</source>
        <translation>%1 değişiklik yapıldı.</translation>
    </message>
    <message>
        <source>Move to Transponder...</source>
        <translation>Transpondere Taşı...</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Farklı Kaydet...</translation>
    </message>
    <message>
        <source>Save the list of changes as a text file</source>
        <translation>Değişiklik listesini metin dosyası olarak kaydet</translation>
    </message>
    <message>
        <source>Save Changes As</source>
        <translation>Değişiklikleri Farklı Kaydet</translation>
    </message>
    <message>
        <source>Text Files (*.txt)</source>
        <translation>Metin Dosyaları (*.txt)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tüm Dosyalar (*)</translation>
    </message>
    <message>
        <source>database changes</source>
        <translation>veritabanı değişiklikleri</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 yazılamıyor: %2</translation>
    </message>
</context>
<context>
    <name>quillon::CompareWindow</name>
    <message>
        <source>Added</source>
        <translation>Eklendi</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Kaldırıldı</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Değişti</translation>
    </message>
    <message>
        <source>Moved</source>
        <translation>Taşındı</translation>
    </message>
    <message>
        <source>Renamed</source>
        <translation>Yeniden Adlandırıldı</translation>
    </message>
    <message>
        <source>Compare With %1</source>
        <translation>Karşılaştırma: %1</translation>
    </message>
    <message>
        <source>Compare Again</source>
        <translation>Yeniden Karşılaştır</translation>
    </message>
    <message>
        <source>Satellites</source>
        <translation>Uydular</translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation>Transponderler</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Radyo</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Favoriler</translation>
    </message>
    <message>
        <source>No differences between %1 and the open database.</source>
        <translation>%1 ile açık veritabanı arasında fark yok.</translation>
    </message>
    <message>
        <source>%1 differences from %2 to the open database. Double-click a row to select it in the main window.</source>
        <translation>%2 ile açık veritabanı arasında %1 fark var. Ana pencerede seçmek için bir satıra çift tıklayın.</translation>
    </message>
    <message>
        <source>Not in the open database.</source>
        <translation>Açık veritabanında yok.</translation>
    </message>
    <message>
        <source>No longer in the open database; Compare Again shows it as it is now.</source>
        <translation>Artık açık veritabanında yok; Yeniden Karşılaştır güncel durumunu gösterir.</translation>
    </message>
    <message>
        <source>Take These Into the Open Database</source>
        <translation>Bunları Açık Veritabanına Al</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos;</source>
        <comment>a favourite list&apos;s number and name</comment>
        <translation>%1 &apos;%2&apos;</translation>
    </message>
</context>
<context>
    <name>quillon::FilterBar</name>
    <message>
        <source>Filter (Ctrl+I)</source>
        <translation>Filtre (Ctrl+I)</translation>
    </message>
    <message>
        <source>All satellites</source>
        <translation>Tüm uydular</translation>
    </message>
    <message>
        <source>All TPs</source>
        <translation>Tüm TP&apos;ler</translation>
    </message>
    <message>
        <source>Any CAS</source>
        <translation>CAS: Tümü</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>Şifreli</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Şifresiz</translation>
    </message>
    <message>
        <source>Any lock</source>
        <translation>Kilit: Tümü</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Kilitli</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Kilitsiz</translation>
    </message>
    <message>
        <source>Any FAV</source>
        <translation>FAV: Tümü</translation>
    </message>
    <message>
        <source>In no FAV</source>
        <translation>Hiçbir FAV&apos;da değil</translation>
    </message>
    <message>
        <source>In FAV %1</source>
        <translation>FAV %1 içinde</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Temizle</translation>
    </message>
    <message>
        <source>Clear the filter</source>
        <translation>Filtreyi temizle</translation>
    </message>
</context>
<context>
    <name>quillon::FindDuplicatesDialog</name>
    <message>
        <source>Find Duplicates</source>
        <translation>Yinelenenleri Bul</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numara</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Tuning</source>
        <translation>Yayın ayarı</translation>
    </message>
    <message>
        <source>Favourite lists</source>
        <translation>Favori listeleri</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Kilit</translation>
    </message>
    <message>
        <source>Remove Duplicates</source>
        <translation>Yinelenenleri Kaldır</translation>
    </message>
    <message>
        <source>%1, %2: %3 channels</source>
        <translation>%1, %2: %3 kanal</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Radyo</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Kilitli</translation>
    </message>
    <message>
        <source>Ticked: the channel to keep</source>
        <translation>İşaretli: tutulacak kanal</translation>
    </message>
    <message>
        <source>No duplicates found.</source>
        <translation>Yinelenen bulunamadı.</translation>
    </message>
    <message>
        <source>%1 groups. In each, the ticked channel stays and takes the favourite lists and the lock of the others. Tick the groups to clean up.</source>
        <translation>%1 grup. Her grupta işaretli kanal kalır ve diğerlerinin favori listelerini ve kilidini alır. Temizlenecek grupları işaretleyin.</translation>
    </message>
    <message>
        <source>1 channel removed.</source>
        <translation>1 kanal kaldırıldı.</translation>
    </message>
    <message>
        <source>%1 channels removed.</source>
        <translation>%1 kanal kaldırıldı.</translation>
    </message>
</context>
<context>
    <name>quillon::GuideWindow</name>
    <message>
        <source>User Guide</source>
        <translation>Kullanım Kılavuzu</translation>
    </message>
</context>
<context>
    <name>quillon::ReceiverHistoryWindow</name>
    <message>
        <source>Upload</source>
        <translation>Alıcıya gönderme</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Alıcıdan alma</translation>
    </message>
    <message>
        <source>Receiver History</source>
        <translation>Alıcı Geçmişi</translation>
    </message>
    <message>
        <source>Date and Time</source>
        <translation>Tarih ve Saat</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Yön</translation>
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
        <translation>Radyo</translation>
    </message>
    <message>
        <source>Verified</source>
        <translation>Doğrulandı</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Saklanıyor</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Karşılaştır</translation>
    </message>
    <message>
        <source>Restore My Lists From It</source>
        <translation>Listelerimi Bundan Geri Yükle</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Export as .cdb...</source>
        <translation>.cdb Olarak Dışa Aktar...</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Sakla</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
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
        <translation>Radyo %1: %2</translation>
    </message>
    <message>
        <source>Restore My Lists</source>
        <translation>Listelerimi Geri Yükle</translation>
    </message>
    <message>
        <source>&amp;Favourite lists, with their names</source>
        <translation>&amp;Favori listeleri, adlarıyla birlikte</translation>
    </message>
    <message>
        <source>&amp;Locks</source>
        <translation>&amp;Kilitler</translation>
    </message>
    <message>
        <source>Channel &amp;names (the broadcaster may have renamed a channel on purpose)</source>
        <translation>Kanal &amp;adları (yayıncı bir kanalı bilerek yeniden adlandırmış olabilir)</translation>
    </message>
    <message>
        <source>&amp;Satellites&apos; order and antenna settings (after a reset to factory settings)</source>
        <translation>Uyduların &amp;sırası ve anten ayarları (fabrika ayarlarına sıfırlamadan sonra)</translation>
    </message>
    <message>
        <source>At the end of their list</source>
        <translation>Listelerinin sonuna</translation>
    </message>
    <message>
        <source>At the top of their list</source>
        <translation>Listelerinin başına</translation>
    </message>
    <message>
        <source>Delete them</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>%1  now  %2</source>
        <translation>%1  şimdi  %2</translation>
    </message>
    <message>
        <source>%1 channels matched, %2 new, %3 gone, %4 renamed.</source>
        <translation>%1 kanal eşleşti, %2 yeni, %3 kayboldu, %4 yeniden adlandırıldı.</translation>
    </message>
    <message>
        <source>Matched (%1)</source>
        <translation>Eşleşen (%1)</translation>
    </message>
    <message>
        <source>New (%1)</source>
        <translation>Yeni (%1)</translation>
    </message>
    <message>
        <source>Gone (%1)</source>
        <translation>Kaybolan (%1)</translation>
    </message>
    <message>
        <source>Renamed (%1)</source>
        <translation>Yeniden Adlandırılan (%1)</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Uygula</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Kaynak:</translation>
    </message>
    <message>
        <source>New &amp;channels:</source>
        <translation>Yeni ka&amp;nallar:</translation>
    </message>
</context>
<context>
    <name>quillon::ShortcutsWindow</name>
    <message>
        <source>Satellite list</source>
        <translation>Uydu listesi</translation>
    </message>
    <message>
        <source>Transponder list</source>
        <translation>Transponder listesi</translation>
    </message>
    <message>
        <source>Channel list</source>
        <translation>Kanal listesi</translation>
    </message>
    <message>
        <source>Favourite list</source>
        <translation>Favori listesi</translation>
    </message>
    <message>
        <source>Main window</source>
        <translation>Ana pencere</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Klavye Kısayolları</translation>
    </message>
    <message>
        <source>Search keys and commands</source>
        <translation>Tuş ve komut ara</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tuş</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Komut</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Nerede</translation>
    </message>
</context>
<context>
    <name>quillon::SortDialog</name>
    <message>
        <source>Sort Channels</source>
        <translation>Kanalları Sırala</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Satellite, then frequency, then name</source>
        <translation>Uydu, sonra frekans, sonra ad</translation>
    </message>
    <message>
        <source>Service ID</source>
        <translation>Servis Kimliği</translation>
    </message>
    <message>
        <source>The whole list</source>
        <translation>Tüm liste</translation>
    </message>
    <message>
        <source>Only the selected channels, within their places</source>
        <translation>Yalnızca seçili kanallar, kendi yerlerinde</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Azalan</translation>
    </message>
    <message>
        <source>Sort by:</source>
        <translation>Sıralama ölçütü:</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sırala</translation>
    </message>
</context>
<context>
    <name>quillon::TakeWindow</name>
    <message>
        <source>Take From %1</source>
        <translation>Şuradan Al: %1</translation>
    </message>
    <message>
        <source>The satellites of %1 with their transponders and channels. Tick what to take into the open database; what it has already is greyed.</source>
        <translation>%1 içindeki uydular, transponderleri ve kanallarıyla birlikte. Açık veritabanına alınacakları işaretleyin; açık veritabanında zaten olanlar gri gösterilir.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Tuning or service</source>
        <translation>Yayın ayarı veya servis</translation>
    </message>
    <message>
        <source>Open database</source>
        <translation>Açık veritabanı</translation>
    </message>
    <message>
        <source>Take</source>
        <translation>Al</translation>
    </message>
    <message>
        <source>in the open database</source>
        <translation>açık veritabanında</translation>
    </message>
    <message>
        <source>new</source>
        <translation>yeni</translation>
    </message>
    <message>
        <source>TV, service %1</source>
        <translation>TV, servis %1</translation>
    </message>
    <message>
        <source>Radio, service %1</source>
        <translation>Radyo, servis %1</translation>
    </message>
    <message>
        <source>Taking adds %1 satellites, %2 transponders, %3 TV and %4 radio channels.</source>
        <translation>Alındığında %1 uydu, %2 transponder, %3 TV ve %4 radyo kanalı eklenecek.</translation>
    </message>
    <message>
        <source>This does not fit into the open database:
%1</source>
        <translation>Bu, açık veritabanına sığmıyor:
%1</translation>
    </message>
    <message>
        <source>The open database has all of these already.</source>
        <translation>Açık veritabanında bunların hepsi zaten var.</translation>
    </message>
    <message>
        <source>Taken: %1 satellites, %2 transponders, %3 TV and %4 radio channels.</source>
        <translation>Alındı: %1 uydu, %2 transponder, %3 TV ve %4 radyo kanalı.</translation>
    </message>
</context>
<context>
    <name>quillon::TransponderChoiceDialog</name>
    <message>
        <source>Move to Transponder</source>
        <translation>Transpondere Taşı</translation>
    </message>
    <message>
        <source>Move the selected channel to this transponder:</source>
        <translation>Seçili kanalı bu transpondere taşı:</translation>
    </message>
    <message>
        <source>Move the %1 selected channels to this transponder:</source>
        <translation>Seçili %1 kanalı bu transpondere taşı:</translation>
    </message>
    <message>
        <source>Satellite:</source>
        <translation>Uydu:</translation>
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
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Güncelle</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>Değişmedi</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Keep: a channel uses it</source>
        <translation>Tut: bir kanal kullanıyor</translation>
    </message>
    <message>
        <source>Keep: %1 channels use it</source>
        <translation>Tut: %1 kanal kullanıyor</translation>
    </message>
    <message>
        <source>Skip: duplicate</source>
        <translation>Atla: yinelenmiş</translation>
    </message>
    <message>
        <source>Skip: no room</source>
        <translation>Atla: yer yok</translation>
    </message>
    <message>
        <source>Import Transponders</source>
        <translation>Transponderleri İçe Aktar</translation>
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
        <translation>Eksikleri &amp;kaldır: uydunun listede olmayan transponderleri (kanalların kullandıkları kalır)</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Değişiklik</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transponder</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Şimdi</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Satır</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Uygula</translation>
    </message>
    <message>
        <source>Satellite:</source>
        <translation>Uydu:</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Dosya:</translation>
    </message>
    <message>
        <source>Satellite of the &amp;list:</source>
        <translation>&amp;Listedeki uydu:</translation>
    </message>
    <message>
        <source> (circular %1)</source>
        <translation> (dairesel %1)</translation>
    </message>
    <message>
        <source>left</source>
        <translation>sol</translation>
    </message>
    <message>
        <source>right</source>
        <translation>sağ</translation>
    </message>
    <message>
        <source>Skip: DVB-S2 or out of range</source>
        <translation>Atla: DVB-S2 veya aralık dışı</translation>
    </message>
    <message>
        <source>Skip: unknown FEC</source>
        <translation>Atla: bilinmeyen FEC</translation>
    </message>
    <message>
        <source>Skip: unreadable</source>
        <translation>Atla: okunamıyor</translation>
    </message>
</context>
</TS>
