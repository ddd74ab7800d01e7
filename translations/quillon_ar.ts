<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG">
<context>
    <name>AppMessages</name>
    <message>
        <source>Untitled</source>
        <translation>بلا عنوان</translation>
    </message>
    <message>
        <source>STB Files (*.cdb)</source>
        <translation>ملفات STB (*.cdb)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>كل الملفات (*)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>حفظ باسم</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>تصدير PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>ملفات PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The channel lists could not be printed: the printer did not start.</source>
        <translation>تعذّرت طباعة قوائم القنوات: لم تبدأ الطابعة العمل.</translation>
    </message>
    <message>
        <source>Failed to write the PDF file %1: %2</source>
        <translation>تعذّرت كتابة ملف PDF %1: %2</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>Import Channel Order</source>
        <translation>استيراد ترتيب القنوات</translation>
    </message>
    <message>
        <source>Channel Orders (*.csv *.cdb)</source>
        <translation>ملفات ترتيب القنوات (*.csv *.cdb)</translation>
    </message>
    <message>
        <source>Failed to export the database.</source>
        <translation>تعذّر تصدير قاعدة البيانات.</translation>
    </message>
    <message>
        <source>Cannot take a channel order from &apos;%1&apos;: %2.</source>
        <translation>تعذّر أخذ ترتيب القنوات من «%1»: %2.</translation>
    </message>
    <message>
        <source>Compare With</source>
        <translation>مقارنة مع</translation>
    </message>
    <message>
        <source>Cannot compare with &apos;%1&apos;: %2.</source>
        <translation>تعذّرت المقارنة مع «%1»: %2.</translation>
    </message>
    <message>
        <source>Compare the received database with the one that was open before the download?</source>
        <translation>هل تريد مقارنة قاعدة البيانات المستلمة بقاعدة البيانات التي كانت مفتوحة قبل التنزيل؟</translation>
    </message>
    <message>
        <source>the database before the download</source>
        <translation>قاعدة البيانات قبل التنزيل</translation>
    </message>
    <message>
        <source>Import Transponders</source>
        <translation>استيراد الترانسبوندرات</translation>
    </message>
    <message>
        <source>Transponder Lists (*.xml *.ini)</source>
        <translation>قوائم الترانسبوندرات (*.xml *.ini)</translation>
    </message>
    <message>
        <source>Cannot read a transponder list from &apos;%1&apos;: %2.</source>
        <translation>تعذّرت قراءة قائمة ترانسبوندرات من «%1»: %2.</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>هل تريد حفظ التغييرات في %1؟</translation>
    </message>
    <message>
        <source>Discard the changes and reload %1?</source>
        <translation>هل تريد تجاهل التغييرات وإعادة تحميل %1؟</translation>
    </message>
    <message>
        <source>Failed to open document.</source>
        <translation>تعذّر فتح المستند.</translation>
    </message>
    <message>
        <source>Failed to save document.</source>
        <translation>تعذّر حفظ المستند.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a channel database.</source>
        <translation>«%1» ليس قاعدة بيانات قنوات.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is shorter than a channel database: the last %2 bytes are missing and read as erased.</source>
        <translation>«%1» أقصر من قاعدة بيانات القنوات: آخر %2 بايت مفقودة وتُقرأ على أنها ممسوحة.</translation>
    </message>
    <message>
        <source>The %1 channel list&apos;s count is damaged; Channel &gt; Check Database can recover %2 channels.</source>
        <translation>عدد قائمة قنوات %1 تالف؛ يمكن للأمر قناة &gt; فحص قاعدة البيانات استعادة %2 قناة.</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>جاهز</translation>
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
        <translation>ملف حديث</translation>
    </message>
    <message>
        <source>About Tunerdesk</source>
        <translation>حول Tunerdesk</translation>
    </message>
    <message>
        <source>Quillon Tools Version 2.1</source>
        <translation>Quillon Tools الإصدار 2.1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>radio</source>
        <translation>الراديو</translation>
    </message>
    <message>
        <source>JSON, every list (*.json)</source>
        <translation>JSON، كل القوائم (*.json)</translation>
    </message>
    <message>
        <source>CSV, TV channels (*.csv)</source>
        <translation>CSV، قنوات TV (*.csv)</translation>
    </message>
    <message>
        <source>CSV, radio channels (*.csv)</source>
        <translation>CSV، قنوات الراديو (*.csv)</translation>
    </message>
    <message>
        <source>CSV, favourite lists (*.csv)</source>
        <translation>CSV، قوائم المفضلة (*.csv)</translation>
    </message>
    <message>
        <source>CSV, satellites (*.csv)</source>
        <translation>CSV، الأقمار الصناعية (*.csv)</translation>
    </message>
    <message>
        <source>CSV, transponders (*.csv)</source>
        <translation>CSV، الترانسبوندرات (*.csv)</translation>
    </message>
    <message>
        <source>satellites.xml, satellites and transponders (*.xml)</source>
        <translation>satellites.xml، الأقمار الصناعية والترانسبوندرات (*.xml)</translation>
    </message>
    <message>
        <source>The file it replaces could not be kept as a backup: %1</source>
        <translation>تعذّر الاحتفاظ بالملف المستبدَل كنسخة احتياطية: %1</translation>
    </message>
    <message>
        <source>%1: not a regular file</source>
        <translation>%1: ليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>&amp;Character Set</source>
        <translation>مجموعة الأحرف (&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Automatic (from the language)</source>
        <translation>تلقائي (حسب اللغة) (&amp;A)</translation>
    </message>
    <message>
        <source>Read and write satellite names in the character set of your language: %1</source>
        <translation>قراءة أسماء الأقمار الصناعية وكتابتها بمجموعة أحرف لغتك: %1</translation>
    </message>
    <message>
        <source>Read and write satellite names in this character set</source>
        <translation>قراءة أسماء الأقمار الصناعية وكتابتها بمجموعة الأحرف هذه</translation>
    </message>
    <message>
        <source>Take From Another Database</source>
        <translation>أخذ من قاعدة بيانات أخرى</translation>
    </message>
    <message>
        <source>Cannot take channels from &apos;%1&apos;: %2.</source>
        <translation>تعذّر أخذ القنوات من «%1»: %2.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; was shorter than a channel database: its last %2 bytes were read as erased. Uploading it replaces the receiver&apos;s %3 with erased data. Upload it anyway?</source>
        <translation>كان «%1» أقصر من قاعدة بيانات القنوات: قُرئت آخر %2 بايت منه على أنها ممسوحة. رفعه يستبدل %3 في جهاز الاستقبال ببيانات ممسوحة. هل تريد رفعه على أي حال؟</translation>
    </message>
    <message>
        <source>HD Tunerdesk Editor</source>
        <translation>محرر HD Tunerdesk</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>تم حفظ %1</translation>
    </message>
    <message>
        <source>Reverted to %1</source>
        <translation>تم الرجوع إلى %1</translation>
    </message>
    <message>
        <source>Imported the channel order of %1</source>
        <translation>تم استيراد ترتيب القنوات من %1</translation>
    </message>
    <message>
        <source>Check Database...</source>
        <translation>فحص قاعدة البيانات...</translation>
    </message>
</context>
<context>
    <name>ChannelReport</name>
    <message>
        <source>1 channel</source>
        <translation>قناة واحدة</translation>
    </message>
    <message>
        <source>%1 channels</source>
        <translation>%1 قناة</translation>
    </message>
    <message>
        <source>%1 (continued)</source>
        <translation>%1 (تابع)</translation>
    </message>
    <message>
        <source>No channels</source>
        <translation>لا توجد قنوات</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>الصفحة %1 من %2</translation>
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
        <translation>راديو</translation>
    </message>
    <message>
        <source>%1 %2 &quot;%3&quot;</source>
        <translation>%1 %2 «%3»</translation>
    </message>
    <message>
        <source>%1 record %2 &quot;%3&quot;</source>
        <translation>سجل %1 رقم %2 «%3»</translation>
    </message>
    <message>
        <source>Satellite %1 &quot;%2&quot;</source>
        <translation>القمر الصناعي %1 «%2»</translation>
    </message>
    <message>
        <source>Transponder %1 (%2 %3, satellite id %4)</source>
        <translation>الترانسبوندر %1 (%2 %3، معرّف القمر الصناعي %4)</translation>
    </message>
    <message>
        <source>transponder %1 (%2 %3, satellite id %4)</source>
        <translation>الترانسبوندر %1 (%2 %3، معرّف القمر الصناعي %4)</translation>
    </message>
    <message>
        <source>Favourite list %1 &quot;%2&quot;</source>
        <translation>قائمة المفضلة %1 «%2»</translation>
    </message>
    <message>
        <source>%1 record %2 (outside the table)</source>
        <translation>سجل %1 رقم %2 (خارج الجدول)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>لا شيء</translation>
    </message>
    <message>
        <source>its satellite lists 200 transponders already</source>
        <translation>قمره الصناعي يضم 200 ترانسبوندر بالفعل</translation>
    </message>
    <message>
        <source>its satellite id is above 127</source>
        <translation>معرّف قمره الصناعي أكبر من 127</translation>
    </message>
    <message>
        <source>no satellite has its id and the satellite table is full</source>
        <translation>لا يحمل أي قمر صناعي معرّفه، وجدول الأقمار الصناعية ممتلئ</translation>
    </message>
    <message>
        <source>the satellite added for its id lists 200 transponders already</source>
        <translation>القمر الصناعي المضاف لمعرّفه يضم 200 ترانسبوندر بالفعل</translation>
    </message>
    <message>
        <source>Duplicate channels</source>
        <translation>قنوات مكررة</translation>
    </message>
    <message>
        <source>Order-list entries outside the table</source>
        <translation>إدخالات قائمة الترتيب خارج الجدول</translation>
    </message>
    <message>
        <source>Order-list entries at free records</source>
        <translation>إدخالات قائمة الترتيب في سجلات فارغة</translation>
    </message>
    <message>
        <source>Order-list entries repeating a record</source>
        <translation>إدخالات قائمة الترتيب التي تكرر سجلًا</translation>
    </message>
    <message>
        <source>Channels no order list shows</source>
        <translation>قنوات لا تظهر في أي قائمة ترتيب</translation>
    </message>
    <message>
        <source>Channels on a transponder outside the table</source>
        <translation>قنوات على ترانسبوندر خارج الجدول</translation>
    </message>
    <message>
        <source>Channels on a free transponder</source>
        <translation>قنوات على ترانسبوندر فارغ</translation>
    </message>
    <message>
        <source>Channels whose transponder names no satellite</source>
        <translation>قنوات لا يشير ترانسبوندرها إلى أي قمر صناعي</translation>
    </message>
    <message>
        <source>Transponders in use that no satellite lists</source>
        <translation>ترانسبوندرات مستخدمة لا يضمها أي قمر صناعي</translation>
    </message>
    <message>
        <source>Transponders in use that no satellite lists or can take</source>
        <translation>ترانسبوندرات مستخدمة لا يضمها أي قمر صناعي ولا يمكنه استيعابها</translation>
    </message>
    <message>
        <source>Satellites listing more than 200 transponders</source>
        <translation>أقمار صناعية تضم أكثر من 200 ترانسبوندر</translation>
    </message>
    <message>
        <source>Satellites listing a transponder outside the table</source>
        <translation>أقمار صناعية تضم ترانسبوندرًا خارج الجدول</translation>
    </message>
    <message>
        <source>Satellites listing a free transponder</source>
        <translation>أقمار صناعية تضم ترانسبوندرًا فارغًا</translation>
    </message>
    <message>
        <source>Transponders listed more than once</source>
        <translation>ترانسبوندرات مدرجة أكثر من مرة</translation>
    </message>
    <message>
        <source>Transponders no channel uses</source>
        <translation>ترانسبوندرات لا تستخدمها أي قناة</translation>
    </message>
    <message>
        <source>Duplicate satellite ids</source>
        <translation>معرّفات أقمار صناعية مكررة</translation>
    </message>
    <message>
        <source>Satellite ids above 127</source>
        <translation>معرّفات أقمار صناعية أكبر من 127</translation>
    </message>
    <message>
        <source>Satellite id flags that disagree with the table</source>
        <translation>علامات معرّفات الأقمار الصناعية المخالفة للجدول</translation>
    </message>
    <message>
        <source>Stored satellite CRC</source>
        <translation>قيمة CRC المخزنة للأقمار الصناعية</translation>
    </message>
    <message>
        <source>Favourites no order list shows</source>
        <translation>مفضلات لا تظهر في أي قائمة ترتيب</translation>
    </message>
    <message>
        <source>Favourites repeated in a list</source>
        <translation>مفضلات مكررة في قائمة</translation>
    </message>
    <message>
        <source>Favourite bits that disagree with the lists</source>
        <translation>بتات المفضلة المخالفة للقوائم</translation>
    </message>
    <message>
        <source>Counts the load set to 0</source>
        <translation>أعداد ضبطها التحميل على 0</translation>
    </message>
    <message>
        <source>Favourite entries the load replaced</source>
        <translation>إدخالات مفضلة استبدلها التحميل</translation>
    </message>
    <message>
        <source>%1 %2: record %3 is outside the %4 table (%5 records)</source>
        <translation>%1 %2: السجل %3 خارج جدول %4 (%5 سجل)</translation>
    </message>
    <message>
        <source>%1 %2: record %3 is already channel %4</source>
        <translation>%1 %2: السجل %3 هو القناة %4 بالفعل</translation>
    </message>
    <message>
        <source>%1 %2: record %3 is a free slot</source>
        <translation>%1 %2: السجل %3 خانة فارغة</translation>
    </message>
    <message>
        <source>%1 is in use, but no order list shows it</source>
        <translation>%1 مستخدمة، لكنها لا تظهر في أي قائمة ترتيب</translation>
    </message>
    <message>
        <source>%1: transponder %2 is outside the table</source>
        <translation>%1: الترانسبوندر %2 خارج الجدول</translation>
    </message>
    <message>
        <source>%1: transponder %2 is a free slot</source>
        <translation>%1: الترانسبوندر %2 خانة فارغة</translation>
    </message>
    <message>
        <source>%1: %2 names no satellite</source>
        <translation>%1: %2 لا يشير إلى أي قمر صناعي</translation>
    </message>
    <message>
        <source>%1: the same channel as %2 (%3, service id %4)</source>
        <translation>%1: القناة نفسها مثل %2 (%3، معرّف الخدمة %4)</translation>
    </message>
    <message>
        <source>%1: id %2 is above 127</source>
        <translation>%1: المعرّف %2 أكبر من 127</translation>
    </message>
    <message>
        <source>%1: id %2 is also the id of %3</source>
        <translation>%1: المعرّف %2 هو أيضًا معرّف %3</translation>
    </message>
    <message>
        <source>%1: lists %2 transponders, more than 200</source>
        <translation>%1: يضم %2 ترانسبوندر، أي أكثر من 200</translation>
    </message>
    <message>
        <source>%1, transponder row %2: index %3 is outside the table</source>
        <translation>%1، صف الترانسبوندر %2: الفهرس %3 خارج الجدول</translation>
    </message>
    <message>
        <source>%1, transponder row %2: slot %3 is free</source>
        <translation>%1، صف الترانسبوندر %2: الخانة %3 فارغة</translation>
    </message>
    <message>
        <source>%1, transponder row %2: %3 is already row %4</source>
        <translation>%1، صف الترانسبوندر %2: %3 هو الصف %4 بالفعل</translation>
    </message>
    <message>
        <source>%1, transponder row %2: %3 is listed by %4</source>
        <translation>%1، صف الترانسبوندر %2: %3 مدرج لدى %4</translation>
    </message>
    <message>
        <source>%1 is in use by channels, but no satellite lists it, and %2</source>
        <translation>%1 تستخدمه قنوات، لكن لا يضمه أي قمر صناعي، و%2</translation>
    </message>
    <message>
        <source>%1 is in use, but no satellite lists it%2</source>
        <translation>%1 مستخدم، لكن لا يضمه أي قمر صناعي%2</translation>
    </message>
    <message>
        <source>; no channel uses it</source>
        <translation>؛ لا تستخدمه أي قناة</translation>
    </message>
    <message>
        <source>%1, transponder row %2: %3 carries no channel</source>
        <translation>%1، صف الترانسبوندر %2: %3 لا يحمل أي قناة</translation>
    </message>
    <message>
        <source>Satellite id %1 is marked as taken, but no satellite has it</source>
        <translation>معرّف القمر الصناعي %1 معلَّم كمحجوز، لكن لا يحمله أي قمر صناعي</translation>
    </message>
    <message>
        <source>Satellite id %1 is marked as free, but %2 has it</source>
        <translation>معرّف القمر الصناعي %1 معلَّم كحر، لكن %2 يحمله</translation>
    </message>
    <message>
        <source>%1, entry %2: %3 names no channel</source>
        <translation>%1، الإدخال %2: %3 لا يشير إلى أي قناة</translation>
    </message>
    <message>
        <source>%1, entry %2: %3 is already entry %4</source>
        <translation>%1، الإدخال %2: %3 هو الإدخال %4 بالفعل</translation>
    </message>
    <message>
        <source>%1: its favourite bits name lists %2, but the lists that hold it are %3</source>
        <translation>%1: بتات المفضلة فيها تشير إلى القوائم %2، لكن القوائم التي تحتويها هي %3</translation>
    </message>
    <message>
        <source>The satellite table has no marker (0x%1 0x%2 instead of 0xA5 0xA5)</source>
        <translation>لا يحتوي جدول الأقمار الصناعية على علامة (0x%1 0x%2 بدلًا من 0xA5 0xA5)</translation>
    </message>
    <message>
        <source>The stored satellite CRC 0x%1 does not match the table (0x%2)</source>
        <translation>قيمة CRC المخزنة للأقمار الصناعية 0x%1 لا تطابق الجدول (0x%2)</translation>
    </message>
    <message>
        <source>The %1 order list&apos;s count %2 is outside 0 to %3; it was loaded as 0</source>
        <translation>العدد %2 لقائمة ترتيب %1 خارج النطاق من 0 إلى %3؛ حُمِّل على أنه 0</translation>
    </message>
    <message>
        <source>%1: its count %2 is outside 0 to 150; it was loaded as 0</source>
        <translation>%1: العدد %2 خارج النطاق من 0 إلى 150؛ حُمِّل على أنه 0</translation>
    </message>
    <message>
        <source>%1, entry %2: %3; it was loaded as TV record 0</source>
        <translation>%1، الإدخال %2: %3؛ حُمِّل على أنه سجل TV رقم 0</translation>
    </message>
    <message>
        <source>%1: entry %2 removed (0x%3 was outside its table)</source>
        <translation>%1: أُزيل الإدخال %2 (كان 0x%3 خارج جدوله)</translation>
    </message>
    <message>
        <source>%1: entry %2 (0x%3, outside its table) accepted as loaded</source>
        <translation>%1: قُبل الإدخال %2 (0x%3، خارج جدوله) كما حُمِّل</translation>
    </message>
    <message>
        <source>The %1 order list&apos;s count %2 is written as %3, the channels it now lists</source>
        <translation>يُكتب العدد %2 لقائمة ترتيب %1 على أنه %3، وهو عدد القنوات التي تضمها الآن</translation>
    </message>
    <message>
        <source>%1: count %2 is written as %3, the entries it now holds</source>
        <translation>%1: يُكتب العدد %2 على أنه %3، وهو عدد الإدخالات التي تحتويها الآن</translation>
    </message>
    <message>
        <source>The satellite CRC is written anew (0x%1)</source>
        <translation>تُكتب قيمة CRC للأقمار الصناعية من جديد (0x%1)</translation>
    </message>
    <message>
        <source>%1: transponder count %2 cut to 200</source>
        <translation>%1: قُلِّص عدد الترانسبوندرات %2 إلى 200</translation>
    </message>
    <message>
        <source>outside the table</source>
        <translation>خارج الجدول</translation>
    </message>
    <message>
        <source>a free slot</source>
        <translation>خانة فارغة</translation>
    </message>
    <message>
        <source>listed elsewhere</source>
        <translation>مدرج في مكان آخر</translation>
    </message>
    <message>
        <source>%1: transponder row %2 (index %3, %4) removed</source>
        <translation>%1: أُزيل صف الترانسبوندر %2 (الفهرس %3، %4)</translation>
    </message>
    <message>
        <source>%1: released; no channel uses it</source>
        <translation>%1: حُرِّر؛ لا تستخدمه أي قناة</translation>
    </message>
    <message>
        <source>%1: listed again under %2, whose id it carries</source>
        <translation>%1: أُدرج مجددًا تحت %2، الذي يحمل معرّفه</translation>
    </message>
    <message>
        <source>%1 added for satellite id %2, which transponders in use carry</source>
        <translation>أُضيف %1 لمعرّف القمر الصناعي %2، الذي تحمله ترانسبوندرات مستخدمة</translation>
    </message>
    <message>
        <source>%1: listed under %2</source>
        <translation>%1: أُدرج تحت %2</translation>
    </message>
    <message>
        <source>%1 listed again %2</source>
        <translation>أُدرجت %1 مجددًا %2</translation>
    </message>
    <message>
        <source>from past the list&apos;s count</source>
        <translation>من بعد نهاية عدد القائمة</translation>
    </message>
    <message>
        <source>at the end of its list</source>
        <translation>في نهاية قائمتها</translation>
    </message>
    <message>
        <source>already listed</source>
        <translation>مدرج بالفعل</translation>
    </message>
    <message>
        <source>%1 %2: entry removed (record %3, %4)</source>
        <translation>%1 %2: أُزيل الإدخال (السجل %3، %4)</translation>
    </message>
    <message>
        <source>%1 removed, a duplicate of %2%3</source>
        <translation>أُزيلت %1، وهي نسخة مكررة من %2%3</translation>
    </message>
    <message>
        <source> (favourite lists %1 now hold it)</source>
        <translation> (تحتويها الآن قوائم المفضلة %1)</translation>
    </message>
    <message>
        <source>no channel</source>
        <translation>لا توجد قناة</translation>
    </message>
    <message>
        <source>already in the list</source>
        <translation>موجودة بالفعل في القائمة</translation>
    </message>
    <message>
        <source>%1: entry %2 (%3, %4) removed</source>
        <translation>%1: أُزيل الإدخال %2 (%3، %4)</translation>
    </message>
    <message>
        <source>%1: favourite bits set to lists %2 (were %3)</source>
        <translation>%1: ضُبطت بتات المفضلة على القوائم %2 (كانت %3)</translation>
    </message>
    <message>
        <source>Satellite id %1 marked as %2</source>
        <translation>عُلِّم معرّف القمر الصناعي %1 على أنه %2</translation>
    </message>
    <message>
        <source>taken</source>
        <translation>محجوز</translation>
    </message>
    <message>
        <source>free</source>
        <translation>حر</translation>
    </message>
    <message>
        <source>Channels of the same service (Channel &gt; Find Duplicates)</source>
        <translation>قنوات للخدمة نفسها (قناة &gt; بحث عن المكررات)</translation>
    </message>
    <message>
        <source>%1: the same service as %2 (%3, service id %4)</source>
        <translation>%1: الخدمة نفسها مثل %2 (%3، معرّف الخدمة %4)</translation>
    </message>
</context>
<context>
    <name>CodePage</name>
    <message>
        <source>unknown code page &apos;%1&apos;</source>
        <translation>صفحة ترميز غير معروفة «%1»</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a code page in which ASCII is itself; use a single- or double-byte code page (such as CP1252, CP1251 or CP932) or UTF-8</source>
        <translation>«%1» ليست صفحة ترميز تبقى فيها أحرف ASCII كما هي؛ استخدم صفحة ترميز أحادية البايت أو ثنائية البايت (مثل CP1252 أو CP1251 أو CP932) أو UTF-8</translation>
    </message>
    <message>
        <source>QUILLON_CODEPAGE: %1; satellite names use the code page of the language, %2</source>
        <translation>QUILLON_CODEPAGE: %1؛ تستخدم أسماء الأقمار الصناعية صفحة ترميز اللغة، %2</translation>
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
        <translation>سجل %1 رقم %2</translation>
    </message>
    <message>
        <source>record %1</source>
        <translation>السجل %1</translation>
    </message>
    <message>
        <source>renamed from &apos;%1&apos;</source>
        <translation>أُعيدت تسميته من «%1»</translation>
    </message>
    <message>
        <source>%1 added at %2</source>
        <translation>أُضيف %1 في %2</translation>
    </message>
    <message>
        <source>%1 added</source>
        <translation>أُضيف %1</translation>
    </message>
    <message>
        <source>%1 removed from %2</source>
        <translation>أُزيل %1 من %2</translation>
    </message>
    <message>
        <source>%1 removed</source>
        <translation>أُزيل %1</translation>
    </message>
    <message>
        <source>%1 moved from %2 to %3</source>
        <translation>نُقل %1 من %2 إلى %3</translation>
    </message>
    <message>
        <source>%1 changed: %2</source>
        <translation>تغيّر %1: %2</translation>
    </message>
</context>
<context>
    <name>ContextMenus</name>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>تحرير</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Delete Channels on This Satellite</source>
        <translation>حذف القنوات على هذا القمر الصناعي</translation>
    </message>
    <message>
        <source>Delete Channels on This Transponder</source>
        <translation>حذف القنوات على هذا الترانسبوندر</translation>
    </message>
    <message>
        <source>Cut             ( Ctrl + X )</source>
        <translation>قص (Ctrl+X)</translation>
    </message>
    <message>
        <source>Copy           (Ctrl + C )</source>
        <translation>نسخ (Ctrl+C)</translation>
    </message>
    <message>
        <source>Paste          (Ctrl + V)</source>
        <translation>لصق (Ctrl+V)</translation>
    </message>
    <message>
        <source>Go to X</source>
        <translation>انتقال إلى X</translation>
    </message>
    <message>
        <source>Move to X</source>
        <translation>نقل إلى X</translation>
    </message>
    <message>
        <source>Search Channel Name</source>
        <translation>بحث عن اسم قناة</translation>
    </message>
    <message>
        <source>Add to Fav List</source>
        <translation>إضافة إلى قائمة المفضلة</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>نقل إلى الأعلى</translation>
    </message>
    <message>
        <source>Move to Bottom</source>
        <translation>نقل إلى الأسفل</translation>
    </message>
    <message>
        <source>Sort...</source>
        <translation>فرز...</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>قفل</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>إلغاء القفل</translation>
    </message>
    <message>
        <source>Cut           ( Ctrl + X )</source>
        <translation>قص (Ctrl+X)</translation>
    </message>
    <message>
        <source>Copy         (Ctrl + C )</source>
        <translation>نسخ (Ctrl+C)</translation>
    </message>
    <message>
        <source>Paste         (Ctrl + V)</source>
        <translation>لصق (Ctrl+V)</translation>
    </message>
    <message>
        <source>View Other Fav List</source>
        <translation>عرض قائمة مفضلة أخرى</translation>
    </message>
    <message>
        <source>Edit the current row</source>
        <translation>تحرير الصف الحالي</translation>
    </message>
    <message>
        <source>Delete the selected rows</source>
        <translation>حذف الصفوف المحددة</translation>
    </message>
    <message>
        <source>Copy the selected rows</source>
        <translation>نسخ الصفوف المحددة</translation>
    </message>
    <message>
        <source>Cut the selected rows, to paste them elsewhere</source>
        <translation>قص الصفوف المحددة للصقها في مكان آخر</translation>
    </message>
    <message>
        <source>Paste the rows cut or copied</source>
        <translation>لصق الصفوف المقصوصة أو المنسوخة</translation>
    </message>
    <message>
        <source>Cancel a cut</source>
        <translation>إلغاء القص</translation>
    </message>
    <message>
        <source>Move the selected rows one row up</source>
        <translation>نقل الصفوف المحددة صفًا واحدًا لأعلى</translation>
    </message>
    <message>
        <source>Move the selected rows one row down</source>
        <translation>نقل الصفوف المحددة صفًا واحدًا لأسفل</translation>
    </message>
    <message>
        <source>Move the selected rows to the top</source>
        <translation>نقل الصفوف المحددة إلى الأعلى</translation>
    </message>
    <message>
        <source>Move the selected rows to the bottom</source>
        <translation>نقل الصفوف المحددة إلى الأسفل</translation>
    </message>
</context>
<context>
    <name>DialogTexts</name>
    <message>
        <source>Enter a positive integer.</source>
        <translation>أدخل عددًا صحيحًا موجبًا.</translation>
    </message>
    <message>
        <source>Enter an integer between %1 and %2.</source>
        <translation>أدخل عددًا صحيحًا بين %1 و%2.</translation>
    </message>
    <message>
        <source>Enter no more than %1 characters.</source>
        <translation>أدخل %1 حرفًا على الأكثر.</translation>
    </message>
    <message>
        <source>Edit Channel</source>
        <translation>تحرير القناة</translation>
    </message>
    <message>
        <source>Add New Satellite</source>
        <translation>إضافة قمر صناعي جديد</translation>
    </message>
    <message>
        <source>Satellite Edit</source>
        <translation>تحرير القمر الصناعي</translation>
    </message>
    <message>
        <source>TP Edit - %1</source>
        <translation>تحرير TP - %1</translation>
    </message>
    <message>
        <source>TP New - %1</source>
        <translation>TP جديد - %1</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>عمودي</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>أفقي</translation>
    </message>
    <message>
        <source>Find Channel Name</source>
        <translation>بحث عن اسم قناة</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>Prev</source>
        <translation>السابق</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Go to Line</source>
        <translation>انتقال إلى سطر</translation>
    </message>
    <message>
        <source>Go to..</source>
        <translation>انتقال إلى...</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>انتقال</translation>
    </message>
    <message>
        <source>Channel Move</source>
        <translation>نقل القناة</translation>
    </message>
    <message>
        <source>Move to..</source>
        <translation>نقل إلى...</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>نقل</translation>
    </message>
    <message>
        <source>Channel Name :</source>
        <translation>اسم القناة:</translation>
    </message>
    <message>
        <source>Video PID :</source>
        <translation>PID الفيديو:</translation>
    </message>
    <message>
        <source>Audio PID :</source>
        <translation>PID الصوت:</translation>
    </message>
    <message>
        <source>PCR PID :</source>
        <translation>PCR PID:</translation>
    </message>
    <message>
        <source>VIDEO CODEC:</source>
        <translation>ترميز الفيديو:</translation>
    </message>
    <message>
        <source>AUDIO CODEC:</source>
        <translation>ترميز الصوت:</translation>
    </message>
    <message>
        <source>Service ID:</source>
        <translation>معرّف الخدمة:</translation>
    </message>
    <message>
        <source>Provider :</source>
        <translation>المزوّد:</translation>
    </message>
    <message>
        <source>Parent Lock</source>
        <translation>القفل الأبوي</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>قفل</translation>
    </message>
    <message>
        <source>UnLock</source>
        <translation>إلغاء القفل</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Satellite Name</source>
        <translation>اسم القمر الصناعي</translation>
    </message>
    <message>
        <source>LNB Type</source>
        <translation>نوع LNB</translation>
    </message>
    <message>
        <source>LNB Freq</source>
        <translation>تردد LNB</translation>
    </message>
    <message>
        <source>DiSEqC</source>
        <translation>DiSEqC</translation>
    </message>
    <message>
        <source>22Khz Tone</source>
        <translation>نغمة 22kHz</translation>
    </message>
    <message>
        <source>0/12 Switch</source>
        <translation>مفتاح 0/12 فولت</translation>
    </message>
    <message>
        <source>LNB Power</source>
        <translation>تغذية LNB</translation>
    </message>
    <message>
        <source>Search Mode</source>
        <translation>وضع البحث</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>التردد</translation>
    </message>
    <message>
        <source>SymbolRate</source>
        <translation>معدل الرموز</translation>
    </message>
    <message>
        <source>Polar</source>
        <translation>الاستقطاب</translation>
    </message>
    <message>
        <source>FEC</source>
        <translation>FEC</translation>
    </message>
    <message>
        <source>The character set %1 has no &quot;%2&quot;: the receiver would show &quot;?&quot; in its place. Change the name, or choose another character set under View &gt; Character Set.</source>
        <translation>لا تحتوي مجموعة الأحرف %1 على «%2»: سيعرض جهاز الاستقبال «?» مكانه. غيّر الاسم، أو اختر مجموعة أحرف أخرى من عرض &gt; مجموعة الأحرف.</translation>
    </message>
    <message>
        <source>Arabic (Windows-1256)</source>
        <translation>العربية (Windows-1256)</translation>
    </message>
    <message>
        <source>Baltic (Windows-1257)</source>
        <translation>البلطيقية (Windows-1257)</translation>
    </message>
    <message>
        <source>Central European (Windows-1250)</source>
        <translation>أوروبا الوسطى (Windows-1250)</translation>
    </message>
    <message>
        <source>Chinese Simplified (GBK, 936)</source>
        <translation>الصينية المبسطة (GBK, 936)</translation>
    </message>
    <message>
        <source>Chinese Traditional (Big5, 950)</source>
        <translation>الصينية التقليدية (Big5, 950)</translation>
    </message>
    <message>
        <source>Cyrillic (Windows-1251)</source>
        <translation>السيريلية (Windows-1251)</translation>
    </message>
    <message>
        <source>Greek (Windows-1253)</source>
        <translation>اليونانية (Windows-1253)</translation>
    </message>
    <message>
        <source>Hebrew (Windows-1255)</source>
        <translation>العبرية (Windows-1255)</translation>
    </message>
    <message>
        <source>Japanese (Shift-JIS, 932)</source>
        <translation>اليابانية (Shift-JIS, 932)</translation>
    </message>
    <message>
        <source>Korean (949)</source>
        <translation>الكورية (949)</translation>
    </message>
    <message>
        <source>Thai (Windows-874)</source>
        <translation>التايلاندية (Windows-874)</translation>
    </message>
    <message>
        <source>Turkish (Windows-1254)</source>
        <translation>التركية (Windows-1254)</translation>
    </message>
    <message>
        <source>Vietnamese (Windows-1258)</source>
        <translation>الفيتنامية (Windows-1258)</translation>
    </message>
    <message>
        <source>Western European (Windows-1252)</source>
        <translation>أوروبا الغربية (Windows-1252)</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>إيقاف</translation>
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
        <translation>قياسي</translation>
    </message>
    <message>
        <source>UNIVERSAL</source>
        <translation>عالمي</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>تشغيل</translation>
    </message>
</context>
<context>
    <name>Duplicates</name>
    <message>
        <source>The same service</source>
        <translation>الخدمة نفسها</translation>
    </message>
    <message>
        <source>The same name</source>
        <translation>الاسم نفسه</translation>
    </message>
    <message>
        <source>SD and HD versions</source>
        <translation>نسختا SD وHD</translation>
    </message>
</context>
<context>
    <name>HistoryMessages</name>
    <message>
        <source>The transfer succeeded, but the receiver&apos;s history could not be kept: %1</source>
        <translation>نجح النقل، لكن تعذّر الاحتفاظ بسجل جهاز الاستقبال: %1</translation>
    </message>
    <message>
        <source>At its latest download the receiver held %1 TV and %2 radio channels; this upload sends %3 TV and %4 radio channels and replaces them. Upload anyway?</source>
        <translation>عند آخر تنزيل كان جهاز الاستقبال يحتوي على %1 قناة TV و%2 قناة راديو؛ يرسل هذا الرفع %3 قناة TV و%4 قناة راديو ويحلّ محلها. هل تريد الرفع على أي حال؟</translation>
    </message>
    <message>
        <source>Restore your lists from the upload of %1?</source>
        <translation>هل تريد استعادة قوائمك من الرفع بتاريخ %1؟</translation>
    </message>
    <message>
        <source>Delete the download of %1 from the receiver&apos;s history?</source>
        <translation>هل تريد حذف التنزيل بتاريخ %1 من سجل جهاز الاستقبال؟</translation>
    </message>
    <message>
        <source>Delete the upload of %1 from the receiver&apos;s history?</source>
        <translation>هل تريد حذف الرفع بتاريخ %1 من سجل جهاز الاستقبال؟</translation>
    </message>
    <message>
        <source>the download of %1</source>
        <translation>التنزيل بتاريخ %1</translation>
    </message>
    <message>
        <source>the upload of %1</source>
        <translation>الرفع بتاريخ %1</translation>
    </message>
    <message>
        <source>Cannot read the snapshot &apos;%1&apos;: %2</source>
        <translation>تعذّرت قراءة اللقطة «%1»: %2</translation>
    </message>
    <message>
        <source>The receiver&apos;s history could not be changed: %1</source>
        <translation>تعذّر تغيير سجل جهاز الاستقبال: %1</translation>
    </message>
    <message>
        <source>Failed to write &apos;%1&apos;: %2</source>
        <translation>تعذّرت كتابة «%1»: %2</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>Matched %1 channel; every channel matched.</source>
        <translation>تمت مطابقة %1 قناة؛ تمت مطابقة كل القنوات.</translation>
    </message>
    <message>
        <source>Matched %1 channels; every channel matched.</source>
        <translation>تمت مطابقة %1 قناة؛ تمت مطابقة كل القنوات.</translation>
    </message>
    <message>
        <source>%1, ... (%2 more)</source>
        <translation>%1، ... (%2 أخرى)</translation>
    </message>
    <message>
        <source>Matched %1 channel; %2 not matched: %3.</source>
        <translation>تمت مطابقة %1 قناة؛ لم تتم مطابقة %2: %3.</translation>
    </message>
    <message>
        <source>Matched %1 channels; %2 not matched: %3.</source>
        <translation>تمت مطابقة %1 قناة؛ لم تتم مطابقة %2: %3.</translation>
    </message>
    <message>
        <source>%1 channel of the order file is not in this database.</source>
        <translation>%1 قناة من ملف الترتيب غير موجودة في قاعدة البيانات هذه.</translation>
    </message>
    <message>
        <source>%1 channels of the order file are not in this database.</source>
        <translation>%1 قناة من ملف الترتيب غير موجودة في قاعدة البيانات هذه.</translation>
    </message>
    <message>
        <source>The favourite lists were taken over for the matched channels.</source>
        <translation>أُخذت قوائم المفضلة للقنوات المتطابقة.</translation>
    </message>
    <message>
        <source>%1 favourite entries did not fit: a favourite list holds at most 150 channels.</source>
        <translation>تعذّر إدراج %1 إدخال مفضلة: تتسع قائمة المفضلة لـ 150 قناة على الأكثر.</translation>
    </message>
    <message>
        <source>; duplicate rows collapsed %1</source>
        <translation>؛ الصفوف المكررة المدمجة: %1</translation>
    </message>
    <message>
        <source>; circular rows (right as V, left as H) %1</source>
        <translation>؛ الصفوف الدائرية (اليمين كـ V واليسار كـ H): %1</translation>
    </message>
    <message>
        <source>Imported transponders: %1</source>
        <translation>الترانسبوندرات المستوردة: %1</translation>
    </message>
    <message>
        <source>the transponder table is full: %1 of %2</source>
        <translation>جدول الترانسبوندرات ممتلئ: %1 من %2</translation>
    </message>
    <message>
        <source>%1; %2 transponder no channel uses can be released with Transponder &gt; Remove Unused... or quillon-tool fix IN OUT --release-unused</source>
        <translation>%1؛ يمكن تحرير %2 ترانسبوندر لا تستخدمه أي قناة عبر ترانسبوندر &gt; إزالة غير المستخدمة... أو quillon-tool fix IN OUT --release-unused</translation>
    </message>
    <message>
        <source>%1; %2 transponders no channel uses can be released with Transponder &gt; Remove Unused... or quillon-tool fix IN OUT --release-unused</source>
        <translation>%1؛ يمكن تحرير %2 ترانسبوندر لا تستخدمها أي قناة عبر ترانسبوندر &gt; إزالة غير المستخدمة... أو quillon-tool fix IN OUT --release-unused</translation>
    </message>
    <message>
        <source>added %1, updated %2, unchanged %3, skipped as DVB-S2 or out of range %4, skipped for unknown FEC %5, removed %6, kept because channels use them %7, did not fit %8</source>
        <translation>المضاف: %1، المحدَّث: %2، دون تغيير: %3، المتخطى لأنه DVB-S2 أو خارج النطاق: %4، المتخطى لأن FEC غير معروف: %5، المُزال: %6، المُبقى لأن قنوات تستخدمه: %7، ما لم يتسع: %8</translation>
    </message>
    <message>
        <source>; unreadable rows skipped %1</source>
        <translation>؛ الصفوف غير المقروءة المتخطاة: %1</translation>
    </message>
    <message>
        <source>line %1: the satellite &quot;%2&quot; has no transponder the receiver can use (DVB-S, 1 to 65000 MHz, 1 to 45000 kS/s, a known FEC)</source>
        <translation>السطر %1: لا يحتوي القمر الصناعي «%2» على أي ترانسبوندر يمكن لجهاز الاستقبال استخدامه (DVB-S، من 1 إلى 65000 MHz، من 1 إلى 45000 kS/s، FEC معروف)</translation>
    </message>
    <message>
        <source>%1 channel of the order file is not in this database: %2.</source>
        <translation>%1 قناة من ملف الترتيب غير موجودة في قاعدة البيانات هذه: %2.</translation>
    </message>
    <message>
        <source>%1 channels of the order file are not in this database: %2.</source>
        <translation>%1 قناة من ملف الترتيب غير موجودة في قاعدة البيانات هذه: %2.</translation>
    </message>
    <message>
        <source>Restored your lists: %1 matched, %2 new, %3 gone.</source>
        <translation>تمت استعادة قوائمك: %1 متطابقة، %2 جديدة، %3 لم تعد موجودة.</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>&amp;Language</source>
        <translation>اللغة (&amp;L)</translation>
    </message>
    <message>
        <source>Quillon shows the new language when it starts again.</source>
        <translation>يعرض Quillon اللغة الجديدة عند تشغيله مرة أخرى.</translation>
    </message>
</context>
<context>
    <name>ListPrinting</name>
    <message>
        <source>the pages could not be drawn</source>
        <translation>تعذّر رسم الصفحات</translation>
    </message>
</context>
<context>
    <name>Lists</name>
    <message>
        <source>Satellite</source>
        <translation>القمر الصناعي</translation>
    </message>
    <message>
        <source>TP Count</source>
        <translation>عدد TP</translation>
    </message>
    <message>
        <source>Freq</source>
        <translation>التردد</translation>
    </message>
    <message>
        <source>Polar</source>
        <translation>الاستقطاب</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>معدل الرموز</translation>
    </message>
    <message>
        <source>FEC</source>
        <translation>FEC</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>الرقم</translation>
    </message>
    <message>
        <source>Fav Channel Name</source>
        <translation>اسم قناة المفضلة</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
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
        <translation>اسم القمر الصناعي</translation>
    </message>
    <message>
        <source>TP</source>
        <translation>TP</translation>
    </message>
    <message>
        <source>TV Channel List</source>
        <translation>قائمة قنوات TV</translation>
    </message>
    <message>
        <source>Radio Channel List</source>
        <translation>قائمة قنوات الراديو</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>قفل</translation>
    </message>
    <message>
        <source>FAV</source>
        <translation>FAV</translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation>تلقائي</translation>
    </message>
</context>
<context>
    <name>MainFrame</name>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation>جديد (&amp;N)	Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>فتح (&amp;O)...	Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>حفظ (&amp;S)	Ctrl+S</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>حفظ باسم (&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Revert to Backup...</source>
        <translation>الرجوع إلى النسخة الاحتياطية (&amp;R)...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>تصدير (&amp;E)...</translation>
    </message>
    <message>
        <source>&amp;Import Channel Order...</source>
        <translation>استيراد ترتيب القنوات (&amp;I)...</translation>
    </message>
    <message>
        <source>&amp;Compare With...</source>
        <translation>مقارنة مع (&amp;C)...</translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>طباعة (&amp;P)...	Ctrl+P</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>معاينة الطباعة (&amp;V)</translation>
    </message>
    <message>
        <source>Export P&amp;DF...</source>
        <translation>تصدير PDF (&amp;D)...</translation>
    </message>
    <message>
        <source>Serial &amp;Transfer...	Ctrl+T</source>
        <translation>نقل تسلسلي (&amp;T)...	Ctrl+T</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>خروج (&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>تراجع (&amp;U)	Ctrl+Z</translation>
    </message>
    <message>
        <source>&amp;Redo	Ctrl+Y</source>
        <translation>إعادة (&amp;R)	Ctrl+Y</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Edit	F2</source>
        <translation>تحرير	F2</translation>
    </message>
    <message>
        <source>Delete	Del</source>
        <translation>حذف	Del</translation>
    </message>
    <message>
        <source>Import Transponders...</source>
        <translation>استيراد الترانسبوندرات...</translation>
    </message>
    <message>
        <source>Go to X	Ctrl+G</source>
        <translation>انتقال إلى X	Ctrl+G</translation>
    </message>
    <message>
        <source>Move to X</source>
        <translation>نقل إلى X</translation>
    </message>
    <message>
        <source>Search Channel Name	Ctrl+F</source>
        <translation>بحث عن اسم قناة	Ctrl+F</translation>
    </message>
    <message>
        <source>Sort...</source>
        <translation>فرز...</translation>
    </message>
    <message>
        <source>Move to Top	Alt+Home</source>
        <translation>نقل إلى الأعلى	Alt+Home</translation>
    </message>
    <message>
        <source>Move to Bottom	Alt+End</source>
        <translation>نقل إلى الأسفل	Alt+End</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>قفل</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>إلغاء القفل</translation>
    </message>
    <message>
        <source>Check Database...</source>
        <translation>فحص قاعدة البيانات...</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>شريط الأدوات (&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>شريط الحالة (&amp;S)</translation>
    </message>
    <message>
        <source>&amp;About Tunerdesk</source>
        <translation>حول Tunerdesk (&amp;A)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ملف (&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>تحرير (&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Satellite</source>
        <translation>قمر صناعي (&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Transponder</source>
        <translation>ترانسبوندر (&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Channel</source>
        <translation>قناة (&amp;C)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>عرض (&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>مساعدة (&amp;H)</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>إنشاء مستند جديد
جديد</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>فتح مستند موجود
فتح</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>حفظ المستند النشط
حفظ</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>حفظ المستند النشط باسم جديد
حفظ باسم</translation>
    </message>
    <message>
        <source>Export the database as CSV (one list) or JSON (every list)
Export</source>
        <translation>تصدير قاعدة البيانات بصيغة CSV (قائمة واحدة) أو JSON (كل القوائم)
تصدير</translation>
    </message>
    <message>
        <source>Load the backup kept by the first save over this file, as a change you can undo
Revert to Backup</source>
        <translation>تحميل النسخة الاحتياطية التي أُنشئت عند أول حفظ فوق هذا الملف، كتغيير يمكن التراجع عنه
الرجوع إلى النسخة الاحتياطية</translation>
    </message>
    <message>
        <source>Put the channels in the order of a channel list exported as CSV or of another database
Import Channel Order</source>
        <translation>ترتيب القنوات وفق قائمة قنوات مُصدَّرة بصيغة CSV أو وفق قاعدة بيانات أخرى
استيراد ترتيب القنوات</translation>
    </message>
    <message>
        <source>Print the channel lists
Print</source>
        <translation>طباعة قوائم القنوات
طباعة</translation>
    </message>
    <message>
        <source>Show the pages the channel lists print on
Print Preview</source>
        <translation>عرض الصفحات التي تُطبع عليها قوائم القنوات
معاينة الطباعة</translation>
    </message>
    <message>
        <source>Save the printed channel lists as a PDF file
Export PDF</source>
        <translation>حفظ قوائم القنوات المطبوعة كملف PDF
تصدير PDF</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>فتح هذا المستند</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>إنهاء التطبيق؛ يطلب حفظ المستندات
خروج</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>عرض معلومات البرنامج ورقم الإصدار وحقوق النشر
حول</translation>
    </message>
    <message>
        <source>Undo the last change
Undo</source>
        <translation>التراجع عن آخر تغيير
تراجع</translation>
    </message>
    <message>
        <source>Redo the change undone last
Redo</source>
        <translation>إعادة آخر تغيير تم التراجع عنه
إعادة</translation>
    </message>
    <message>
        <source>Show or hide the toolbar
Toggle ToolBar</source>
        <translation>إظهار شريط الأدوات أو إخفاؤه
إظهار/إخفاء شريط الأدوات</translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle StatusBar</source>
        <translation>إظهار شريط الحالة أو إخفاؤه
إظهار/إخفاء شريط الحالة</translation>
    </message>
    <message>
        <source>Create a new Satellite
New Satellite</source>
        <translation>إنشاء قمر صناعي جديد
قمر صناعي جديد</translation>
    </message>
    <message>
        <source>Edit Seleted Satellite
Edit Satellite</source>
        <translation>تحرير القمر الصناعي المحدد
تحرير القمر الصناعي</translation>
    </message>
    <message>
        <source>Delete Selected Satellite(s)
Del Satellite</source>
        <translation>حذف الأقمار الصناعية المحددة
حذف القمر الصناعي</translation>
    </message>
    <message>
        <source>Update the selected satellite&apos;s transponders from a satellites.xml or .ini transponder list
Import Transponders</source>
        <translation>تحديث ترانسبوندرات القمر الصناعي المحدد من قائمة ترانسبوندرات بصيغة satellites.xml أو .ini
استيراد الترانسبوندرات</translation>
    </message>
    <message>
        <source>Create a new Transponder
New Transponder</source>
        <translation>إنشاء ترانسبوندر جديد
ترانسبوندر جديد</translation>
    </message>
    <message>
        <source>Edit Selected Transponder
Edit Transponder</source>
        <translation>تحرير الترانسبوندر المحدد
تحرير الترانسبوندر</translation>
    </message>
    <message>
        <source>Delete Selected Transponder(s)
Del Transponder</source>
        <translation>حذف الترانسبوندرات المحددة
حذف الترانسبوندر</translation>
    </message>
    <message>
        <source>Create a new Channel
New Channel</source>
        <translation>إنشاء قناة جديدة
قناة جديدة</translation>
    </message>
    <message>
        <source>Edit Selected Channel
Edit Channel</source>
        <translation>تحرير القناة المحددة
تحرير القناة</translation>
    </message>
    <message>
        <source>Del Selected Channel(s)
Del Channel</source>
        <translation>حذف القنوات المحددة
حذف القناة</translation>
    </message>
    <message>
        <source>Go to Channel By Number
Go to Channel</source>
        <translation>الانتقال إلى قناة برقمها
انتقال إلى قناة</translation>
    </message>
    <message>
        <source>Channel Move to..
 Channel Move</source>
        <translation>نقل القناة إلى...
نقل القناة</translation>
    </message>
    <message>
        <source>Find Channel By Name
Find Channel By Name
Find Channel By Name
Find Channel By Name</source>
        <translation>بحث عن قناة بالاسم
بحث عن قناة بالاسم
بحث عن قناة بالاسم
بحث عن قناة بالاسم</translation>
    </message>
    <message>
        <source>Sort the channel list, or the selected channels, by name, satellite or service id
Sort Channels</source>
        <translation>فرز قائمة القنوات، أو القنوات المحددة، حسب الاسم أو القمر الصناعي أو معرّف الخدمة
فرز القنوات</translation>
    </message>
    <message>
        <source>Move the selected channels to the top of the list
Move to Top</source>
        <translation>نقل القنوات المحددة إلى أعلى القائمة
نقل إلى الأعلى</translation>
    </message>
    <message>
        <source>Move the selected channels to the bottom of the list
Move to Bottom</source>
        <translation>نقل القنوات المحددة إلى أسفل القائمة
نقل إلى الأسفل</translation>
    </message>
    <message>
        <source>Set the parental lock of the selected channels
Lock</source>
        <translation>تفعيل القفل الأبوي للقنوات المحددة
قفل</translation>
    </message>
    <message>
        <source>Clear the parental lock of the selected channels
Unlock</source>
        <translation>إلغاء القفل الأبوي للقنوات المحددة
إلغاء القفل</translation>
    </message>
    <message>
        <source>Data Exchageing Tool
 Serial Transfer Tool</source>
        <translation>أداة تبادل البيانات
النقل التسلسلي</translation>
    </message>
    <message>
        <source>Check the database and fix what can be fixed safely
Check Database</source>
        <translation>فحص قاعدة البيانات وإصلاح ما يمكن إصلاحه بأمان
فحص قاعدة البيانات</translation>
    </message>
    <message>
        <source>Show what differs between another database and the open one
Compare With</source>
        <translation>عرض الفروق بين قاعدة بيانات أخرى وقاعدة البيانات المفتوحة
مقارنة مع</translation>
    </message>
    <message>
        <source>Move Up	Alt+Up</source>
        <translation>نقل صفًا لأعلى	Alt+Up</translation>
    </message>
    <message>
        <source>Move Down	Alt+Down</source>
        <translation>نقل صفًا لأسفل	Alt+Down</translation>
    </message>
    <message>
        <source>Filter Channels	Ctrl+I</source>
        <translation>تصفية القنوات	Ctrl+I</translation>
    </message>
    <message>
        <source>Delete the channels not shown...</source>
        <translation>حذف القنوات غير المعروضة...</translation>
    </message>
    <message>
        <source>Move the selected channels one row up
Move Up</source>
        <translation>نقل القنوات المحددة صفًا واحدًا لأعلى
نقل صفًا لأعلى</translation>
    </message>
    <message>
        <source>Move the selected channels one row down
Move Down</source>
        <translation>نقل القنوات المحددة صفًا واحدًا لأسفل
نقل صفًا لأسفل</translation>
    </message>
    <message>
        <source>Filter the channel list by name, satellite, transponder, lock or favourite list
Filter Channels</source>
        <translation>تصفية قائمة القنوات حسب الاسم أو القمر الصناعي أو الترانسبوندر أو القفل أو قائمة المفضلة
تصفية القنوات</translation>
    </message>
    <message>
        <source>Delete every channel of the list that the filter hides
Delete Channels Not Shown</source>
        <translation>حذف كل قنوات القائمة التي يخفيها عامل التصفية
حذف القنوات غير المعروضة</translation>
    </message>
    <message>
        <source>&amp;Take From Another Database...</source>
        <translation>أخذ من قاعدة بيانات أخرى (&amp;T)...</translation>
    </message>
    <message>
        <source>Remove Unused...</source>
        <translation>إزالة غير المستخدمة...</translation>
    </message>
    <message>
        <source>Merge Near Duplicates...</source>
        <translation>دمج شبه المكررة...</translation>
    </message>
    <message>
        <source>Find Duplicates...</source>
        <translation>بحث عن المكررات...</translation>
    </message>
    <message>
        <source>Release the transponders no channel uses, of the selected satellite or of all
Remove Unused Transponders</source>
        <translation>تحرير الترانسبوندرات التي لا تستخدمها أي قناة، في القمر الصناعي المحدد أو في كل الأقمار الصناعية
إزالة الترانسبوندرات غير المستخدمة</translation>
    </message>
    <message>
        <source>Move the channels of transponders with a twin within 2 MHz onto the twin and release them
Merge Near Duplicates</source>
        <translation>نقل قنوات الترانسبوندرات التي لها توأم ضمن 2 MHz إلى التوأم، ثم تحريرها
دمج شبه المكررة</translation>
    </message>
    <message>
        <source>Find channels listed more than once and remove all but one of each
Find Duplicates</source>
        <translation>البحث عن القنوات المدرجة أكثر من مرة وإزالة كل نسخها إلا واحدة
بحث عن المكررات</translation>
    </message>
    <message>
        <source>Take satellites, transponders and channels from another database into the open one
Take From</source>
        <translation>أخذ الأقمار الصناعية والترانسبوندرات والقنوات من قاعدة بيانات أخرى إلى قاعدة البيانات المفتوحة
أخذ من</translation>
    </message>
    <message>
        <source>Receiver &amp;History...</source>
        <translation>سجل جهاز الاستقبال (&amp;H)...</translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>قص (&amp;T)	Ctrl+X</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>نسخ (&amp;C)	Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>لصق (&amp;P)	Ctrl+V</translation>
    </message>
    <message>
        <source>Move to Transponder...</source>
        <translation>نقل إلى ترانسبوندر...</translation>
    </message>
    <message>
        <source>User Guide	F1</source>
        <translation>دليل المستخدم	F1</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>اختصارات لوحة المفاتيح</translation>
    </message>
    <message>
        <source>Cut the selected rows of the list, to paste them elsewhere
Cut</source>
        <translation>قص الصفوف المحددة من القائمة للصقها في مكان آخر
قص</translation>
    </message>
    <message>
        <source>Copy the selected rows of the list
Copy</source>
        <translation>نسخ الصفوف المحددة من القائمة
نسخ</translation>
    </message>
    <message>
        <source>Paste the rows cut or copied into the list
Paste</source>
        <translation>لصق الصفوف المقصوصة أو المنسوخة في القائمة
لصق</translation>
    </message>
    <message>
        <source>Show the guide to the main tasks
User Guide</source>
        <translation>عرض دليل المهام الرئيسية
دليل المستخدم</translation>
    </message>
    <message>
        <source>List every key of the menus and lists
Keyboard Shortcuts</source>
        <translation>سرد كل مفاتيح قوائم الأوامر وقوائم البيانات
اختصارات لوحة المفاتيح</translation>
    </message>
    <message>
        <source>Put the selected channels on another transponder of a satellite
Move to Transponder</source>
        <translation>وضع القنوات المحددة على ترانسبوندر آخر لقمر صناعي
نقل إلى ترانسبوندر</translation>
    </message>
    <message>
        <source>Show the databases that went to or came from the receiver
Receiver History</source>
        <translation>عرض قواعد البيانات التي أُرسلت إلى جهاز الاستقبال أو وردت منه
سجل جهاز الاستقبال</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>NO SUPPORT FOR OLD DataBase</source>
        <translation>قواعد البيانات القديمة غير مدعومة.</translation>
    </message>
    <message>
        <source>This Satellite don&apos;t delete. %1 have %2 channel(s)</source>
        <translation>لا يمكن حذف هذا القمر الصناعي: عدد قنوات %1 هو %2.</translation>
    </message>
    <message>
        <source>%1 channel(s) added to FAV %2; %3 did not fit: a favourite list holds at most 150 channels.</source>
        <translation>أُضيفت %1 قناة إلى FAV %2؛ لم تتسع القائمة لـ %3: تتسع قائمة المفضلة لـ 150 قناة على الأكثر.</translation>
    </message>
    <message>
        <source>%1 channel(s) already in FAV %2 were skipped.</source>
        <translation>تم تخطي %1 قناة موجودة بالفعل في FAV %2.</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... و%1 أخرى</translation>
    </message>
    <message>
        <source>There are only %1 channels in this list.</source>
        <translation>لا توجد في هذه القائمة سوى %1 قناة.</translation>
    </message>
    <message>
        <source>This Transponder don&apos;t delete. It has %1 channel(s)</source>
        <translation>لا يمكن حذف هذا الترانسبوندر: عدد قنواته %1.</translation>
    </message>
    <message>
        <source>Delete the %1 channel on %2?</source>
        <translation>هل تريد حذف %1 قناة على %2؟</translation>
    </message>
    <message>
        <source>Delete the %1 channels on %2?</source>
        <translation>هل تريد حذف %1 قناة على %2؟</translation>
    </message>
    <message>
        <source>There are no channels on %1.</source>
        <translation>لا توجد قنوات على %1.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>WARNNING</source>
        <translation>تحذير</translation>
    </message>
    <message>
        <source>Satellite Momery full.</source>
        <translation>ذاكرة الأقمار الصناعية ممتلئة.</translation>
    </message>
    <message>
        <source>Satellite Name Invalid!</source>
        <translation>اسم القمر الصناعي غير صالح!</translation>
    </message>
    <message>
        <source>Select Satellite!</source>
        <translation>اختر قمرًا صناعيًا!</translation>
    </message>
    <message>
        <source>Select Satellite</source>
        <translation>اختر قمرًا صناعيًا</translation>
    </message>
    <message>
        <source>Satellite Error.</source>
        <translation>خطأ في القمر الصناعي.</translation>
    </message>
    <message>
        <source>Select TP</source>
        <translation>اختر TP</translation>
    </message>
    <message>
        <source>Memory Full</source>
        <translation>الذاكرة ممتلئة</translation>
    </message>
    <message>
        <source>Invalid Data! Check Frequency</source>
        <translation>بيانات غير صالحة! تحقق من التردد</translation>
    </message>
    <message>
        <source>Invalid Data! Check SymbolRate</source>
        <translation>بيانات غير صالحة! تحقق من معدل الرموز</translation>
    </message>
    <message>
        <source>Invalid Data! Check FEC</source>
        <translation>بيانات غير صالحة! تحقق من FEC</translation>
    </message>
    <message>
        <source>Select Tp &amp; Satellite First!</source>
        <translation>اختر TP والقمر الصناعي أولًا!</translation>
    </message>
    <message>
        <source>Sorry!, Channel Overflow</source>
        <translation>عذرًا، لا مكان لمزيد من القنوات!</translation>
    </message>
    <message>
        <source>Check Video PID!!</source>
        <translation>تحقق من PID الفيديو!</translation>
    </message>
    <message>
        <source>Check Audio PID!!</source>
        <translation>تحقق من PID الصوت!</translation>
    </message>
    <message>
        <source>Check PCR PID!!</source>
        <translation>تحقق من PCR PID!</translation>
    </message>
    <message>
        <source>ServiceName Invalid</source>
        <translation>اسم الخدمة غير صالح</translation>
    </message>
    <message>
        <source>Select Channel!</source>
        <translation>اختر قناة!</translation>
    </message>
    <message>
        <source>No Channel!</source>
        <translation>لا توجد قناة!</translation>
    </message>
    <message>
        <source>Not Found</source>
        <translation>غير موجود</translation>
    </message>
    <message>
        <source>Search continued from the top of the list.</source>
        <translation>استُؤنف البحث من أعلى القائمة.</translation>
    </message>
    <message>
        <source>Search continued from the bottom of the list.</source>
        <translation>استُؤنف البحث من أسفل القائمة.</translation>
    </message>
    <message>
        <source>Delete the %1 channel of the %2 that the filter hides?</source>
        <translation>هل تريد حذف %1 قناة من %2 يخفيها عامل التصفية؟</translation>
    </message>
    <message>
        <source>Delete the %1 channels of the %2 that the filter hides?</source>
        <translation>هل تريد حذف %1 قناة من %2 يخفيها عامل التصفية؟</translation>
    </message>
    <message>
        <source>The filter hides no channel.</source>
        <translation>لا يخفي عامل التصفية أي قناة.</translation>
    </message>
    <message>
        <source>The new channel is not shown: the filter hides it.</source>
        <translation>القناة الجديدة غير معروضة: يخفيها عامل التصفية.</translation>
    </message>
    <message>
        <source>Channels are moved with Cut (Ctrl+X), then Paste (Ctrl+V) on the row they go before.</source>
        <translation>تُنقل القنوات بالقص (Ctrl+X) ثم اللصق (Ctrl+V) على الصف الذي يجب أن تسبقه.</translation>
    </message>
    <message>
        <source>Deleted %1 channel. Ctrl+Z takes it back.</source>
        <translation>تم حذف %1 قناة. اضغط Ctrl+Z للتراجع.</translation>
    </message>
    <message>
        <source>Deleted %1 channels. Ctrl+Z takes it back.</source>
        <translation>تم حذف %1 قناة. اضغط Ctrl+Z للتراجع.</translation>
    </message>
    <message>
        <source>Deleted %1 favourite. Ctrl+Z takes it back.</source>
        <translation>تم حذف %1 مفضلة. اضغط Ctrl+Z للتراجع.</translation>
    </message>
    <message>
        <source>Deleted %1 favourites. Ctrl+Z takes it back.</source>
        <translation>تم حذف %1 مفضلة. اضغط Ctrl+Z للتراجع.</translation>
    </message>
    <message>
        <source>Deleted %1 satellite. Ctrl+Z takes it back.</source>
        <translation>تم حذف %1 قمر صناعي. اضغط Ctrl+Z للتراجع.</translation>
    </message>
    <message>
        <source>Deleted %1 satellites. Ctrl+Z takes it back.</source>
        <translation>تم حذف %1 قمر صناعي. اضغط Ctrl+Z للتراجع.</translation>
    </message>
    <message>
        <source>Deleted %1 transponder. Ctrl+Z takes it back.</source>
        <translation>تم حذف %1 ترانسبوندر. اضغط Ctrl+Z للتراجع.</translation>
    </message>
    <message>
        <source>Deleted %1 transponders. Ctrl+Z takes it back.</source>
        <translation>تم حذف %1 ترانسبوندر. اضغط Ctrl+Z للتراجع.</translation>
    </message>
    <message>
        <source>No transponder is unused: every one carries a channel.</source>
        <translation>لا يوجد ترانسبوندر غير مستخدم: كل ترانسبوندر يحمل قناة.</translation>
    </message>
    <message>
        <source>No transponder has a twin of the same polarisation within 2 MHz listed before it.</source>
        <translation>لا يوجد ترانسبوندر له توأم بالاستقطاب نفسه ضمن 2 MHz مدرج قبله.</translation>
    </message>
    <message>
        <source>Release the %1 transponder that no channel uses?</source>
        <translation>هل تريد تحرير %1 ترانسبوندر لا تستخدمه أي قناة؟</translation>
    </message>
    <message>
        <source>Release the %1 transponders that no channel uses?</source>
        <translation>هل تريد تحرير %1 ترانسبوندر لا تستخدمها أي قناة؟</translation>
    </message>
    <message>
        <source>Merge the %1 transponder that has a twin of the same polarisation within 2 MHz into the twin listed first? Its channels move there.</source>
        <translation>هل تريد دمج %1 ترانسبوندر له توأم بالاستقطاب نفسه ضمن 2 MHz في التوأم المدرج أولًا؟ تنتقل قنواته إليه.</translation>
    </message>
    <message>
        <source>Merge the %1 transponders that have a twin of the same polarisation within 2 MHz into the twin listed first? Their channels move there.</source>
        <translation>هل تريد دمج %1 ترانسبوندر لها توأم بالاستقطاب نفسه ضمن 2 MHz في التوأم المدرج أولًا؟ تنتقل قنواتها إليه.</translation>
    </message>
    <message>
        <source>No satellite lists a transponder to move the channels to.</source>
        <translation>لا يُدرج أي قمر صناعي ترانسبوندرًا يمكن نقل القنوات إليه.</translation>
    </message>
</context>
<context>
    <name>Print</name>
    <message>
        <source>No.</source>
        <translation>الرقم</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>القمر الصناعي</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>الترانسبوندر</translation>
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
        <translation>إضافة قمر صناعي</translation>
    </message>
    <message>
        <source>Edit Satellite</source>
        <translation>تحرير قمر صناعي</translation>
    </message>
    <message>
        <source>Delete Satellite</source>
        <translation>حذف قمر صناعي</translation>
    </message>
    <message>
        <source>Delete Satellites</source>
        <translation>حذف أقمار صناعية</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>إضافة ترانسبوندر</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>تحرير ترانسبوندر</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>حذف ترانسبوندر</translation>
    </message>
    <message>
        <source>Delete Transponders</source>
        <translation>حذف ترانسبوندرات</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>إضافة قناة</translation>
    </message>
    <message>
        <source>Edit Channel</source>
        <translation>تحرير قناة</translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation>حذف قناة</translation>
    </message>
    <message>
        <source>Delete Channels</source>
        <translation>حذف قنوات</translation>
    </message>
    <message>
        <source>Move Channel</source>
        <translation>نقل قناة</translation>
    </message>
    <message>
        <source>Move Channels</source>
        <translation>نقل قنوات</translation>
    </message>
    <message>
        <source>Add Favourite</source>
        <translation>إضافة مفضلة</translation>
    </message>
    <message>
        <source>Add Favourites</source>
        <translation>إضافة مفضلات</translation>
    </message>
    <message>
        <source>Remove Favourite</source>
        <translation>إزالة مفضلة</translation>
    </message>
    <message>
        <source>Remove Favourites</source>
        <translation>إزالة مفضلات</translation>
    </message>
    <message>
        <source>Move Favourite</source>
        <translation>نقل مفضلة</translation>
    </message>
    <message>
        <source>Move Favourites</source>
        <translation>نقل مفضلات</translation>
    </message>
    <message>
        <source>Move Satellite</source>
        <translation>نقل قمر صناعي</translation>
    </message>
    <message>
        <source>Move Satellites</source>
        <translation>نقل أقمار صناعية</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>تنزيل</translation>
    </message>
    <message>
        <source>Revert to Backup</source>
        <translation>الرجوع إلى النسخة الاحتياطية</translation>
    </message>
    <message>
        <source>Fix Database</source>
        <translation>إصلاح قاعدة البيانات</translation>
    </message>
    <message>
        <source>Sort Channels</source>
        <translation>فرز القنوات</translation>
    </message>
    <message>
        <source>Import Channel Order</source>
        <translation>استيراد ترتيب القنوات</translation>
    </message>
    <message>
        <source>Import Transponders</source>
        <translation>استيراد الترانسبوندرات</translation>
    </message>
    <message>
        <source>Lock Channel</source>
        <translation>قفل قناة</translation>
    </message>
    <message>
        <source>Lock Channels</source>
        <translation>قفل قنوات</translation>
    </message>
    <message>
        <source>Unlock Channel</source>
        <translation>إلغاء قفل قناة</translation>
    </message>
    <message>
        <source>Unlock Channels</source>
        <translation>إلغاء قفل قنوات</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>تغيير</translation>
    </message>
    <message>
        <source>Delete Channels Not Shown</source>
        <translation>حذف القنوات غير المعروضة</translation>
    </message>
    <message>
        <source>Remove Unused Transponders</source>
        <translation>إزالة الترانسبوندرات غير المستخدمة</translation>
    </message>
    <message>
        <source>Merge Near-Duplicate Transponders</source>
        <translation>دمج الترانسبوندرات شبه المكررة</translation>
    </message>
    <message>
        <source>Remove Duplicates</source>
        <translation>إزالة المكررات</translation>
    </message>
    <message>
        <source>Take Channels</source>
        <translation>أخذ القنوات</translation>
    </message>
    <message>
        <source>Move Channel to Transponder</source>
        <translation>نقل قناة إلى ترانسبوندر</translation>
    </message>
    <message>
        <source>Move Channels to Transponder</source>
        <translation>نقل قنوات إلى ترانسبوندر</translation>
    </message>
    <message>
        <source>Restore My Lists</source>
        <translation>استعادة قوائمي</translation>
    </message>
</context>
<context>
    <name>Take</name>
    <message>
        <source>the name of satellite &apos;%1&apos; has a character the code page %2 cannot hold: %3</source>
        <translation>يحتوي اسم القمر الصناعي «%1» على حرف لا تستوعبه صفحة الترميز %2: %3</translation>
    </message>
    <message>
        <source>%1 satellites to add, %2 places left in the satellite list</source>
        <translation>%1 قمر صناعي للإضافة، والأماكن المتبقية في قائمة الأقمار الصناعية: %2</translation>
    </message>
    <message>
        <source>%1 transponders to add, %2 places left in the transponder table</source>
        <translation>%1 ترانسبوندر للإضافة، والأماكن المتبقية في جدول الترانسبوندرات: %2</translation>
    </message>
    <message>
        <source>%1 transponders to add to &apos;%2&apos;, %3 places left in its list</source>
        <translation>%1 ترانسبوندر للإضافة إلى «%2»، والأماكن المتبقية في قائمته: %3</translation>
    </message>
    <message>
        <source>%1 channels chosen, %2 places left in the TV list</source>
        <translation>القنوات المختارة: %1، والأماكن المتبقية في قائمة TV: %2</translation>
    </message>
    <message>
        <source>%1 channels chosen, %2 places left in the radio list</source>
        <translation>القنوات المختارة: %1، والأماكن المتبقية في قائمة الراديو: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: %2 channels, %3 transponders added, the satellite added</source>
        <translation>«%1»: أُضيفت %2 قناة و%3 ترانسبوندر، وأُضيف القمر الصناعي</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: %2 channels, %3 transponders added</source>
        <translation>«%1»: أُضيفت %2 قناة و%3 ترانسبوندر</translation>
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
        <translation>مدمج</translation>
    </message>
    <message>
        <source>serial</source>
        <translation>تسلسلي</translation>
    </message>
    <message>
        <source>SEND SATELLITE DATA...</source>
        <translation>إرسال بيانات الأقمار الصناعية...</translation>
    </message>
    <message>
        <source>SEND TPINFO DATA...</source>
        <translation>إرسال بيانات الترانسبوندرات...</translation>
    </message>
    <message>
        <source>SEND CHANNEL LIST DATA...</source>
        <translation>إرسال بيانات قوائم القنوات...</translation>
    </message>
    <message>
        <source>SEND TV CHANNEL DATA...</source>
        <translation>إرسال بيانات قنوات TV...</translation>
    </message>
    <message>
        <source>SEND RADIO CHANNEL DATA...</source>
        <translation>إرسال بيانات قنوات الراديو...</translation>
    </message>
    <message>
        <source>SEND FAVOITE LIST...</source>
        <translation>إرسال قائمة المفضلة...</translation>
    </message>
    <message>
        <source>SATELLITE DATA...</source>
        <translation>بيانات الأقمار الصناعية...</translation>
    </message>
    <message>
        <source>TRANSPONDER DATA...</source>
        <translation>بيانات الترانسبوندرات...</translation>
    </message>
    <message>
        <source>CHANNEL LIST DATA...</source>
        <translation>بيانات قوائم القنوات...</translation>
    </message>
    <message>
        <source>TV CHANNEL...</source>
        <translation>قنوات TV...</translation>
    </message>
    <message>
        <source>RADIO CHANNEL...</source>
        <translation>قنوات الراديو...</translation>
    </message>
    <message>
        <source>FAVLITE LIST...</source>
        <translation>قائمة المفضلة...</translation>
    </message>
    <message>
        <source>satellites</source>
        <translation>الأقمار الصناعية</translation>
    </message>
    <message>
        <source>transponders</source>
        <translation>الترانسبوندرات</translation>
    </message>
    <message>
        <source>channel order lists</source>
        <translation>قوائم ترتيب القنوات</translation>
    </message>
    <message>
        <source>TV channels</source>
        <translation>قنوات TV</translation>
    </message>
    <message>
        <source>radio channels</source>
        <translation>قنوات الراديو</translation>
    </message>
    <message>
        <source>favourites</source>
        <translation>المفضلات</translation>
    </message>
    <message>
        <source>Serial Connection</source>
        <translation>اتصال تسلسلي</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>PC -&gt; SetTopBox</source>
        <translation>الحاسوب -&gt; جهاز الاستقبال</translation>
    </message>
    <message>
        <source>SetTopBox -&gt; PC</source>
        <translation>جهاز الاستقبال -&gt; الحاسوب</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>اتصال</translation>
    </message>
    <message>
        <source>DisConnect</source>
        <translation>قطع الاتصال</translation>
    </message>
    <message>
        <source>Data Transfer</source>
        <translation>نقل البيانات</translation>
    </message>
    <message>
        <source>Serial Port</source>
        <translation>المنفذ التسلسلي</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>التحقق</translation>
    </message>
    <message>
        <source>Reading the receiver&apos;s database back to verify...</source>
        <translation>جارٍ قراءة قاعدة بيانات جهاز الاستقبال مرة أخرى للتحقق...</translation>
    </message>
    <message>
        <source>Reading the database a second time to verify...</source>
        <translation>جارٍ قراءة قاعدة البيانات مرة ثانية للتحقق...</translation>
    </message>
    <message>
        <source>Verified: the receiver holds what was sent.</source>
        <translation>تم التحقق: يحتوي جهاز الاستقبال على ما أُرسل.</translation>
    </message>
    <message>
        <source>Verify failed: the receiver&apos;s %1 differ from what was sent.</source>
        <translation>فشل التحقق: تختلف %1 في جهاز الاستقبال عما أُرسل.</translation>
    </message>
    <message>
        <source>Verified: both reads agree.</source>
        <translation>تم التحقق: القراءتان متطابقتان.</translation>
    </message>
    <message>
        <source>Verify failed: the two reads differ in the %1; nothing was taken over.</source>
        <translation>فشل التحقق: تختلف القراءتان في %1؛ لم يُؤخذ شيء.</translation>
    </message>
    <message>
        <source>Not verified: the line went away.</source>
        <translation>لم يتم التحقق: انقطع الاتصال.</translation>
    </message>
    <message>
        <source>Download complete: %1 TV, %2 radio (verified)</source>
        <translation>اكتمل التنزيل: TV: %1، الراديو: %2 (تم التحقق)</translation>
    </message>
    <message>
        <source>Download complete: %1 TV, %2 radio (not verified)</source>
        <translation>اكتمل التنزيل: TV: %1، الراديو: %2 (لم يتم التحقق)</translation>
    </message>
    <message>
        <source>Upload complete (verified)</source>
        <translation>اكتمل الرفع (تم التحقق)</translation>
    </message>
    <message>
        <source>Upload complete (not verified)</source>
        <translation>اكتمل الرفع (لم يتم التحقق)</translation>
    </message>
    <message>
        <source>The receiver stopped answering during the %1 (block %2 of %3); the open database was not changed.</source>
        <translation>توقف جهاز الاستقبال عن الرد أثناء نقل %1 (الكتلة %2 من %3)؛ لم تتغير قاعدة البيانات المفتوحة.</translation>
    </message>
    <message>
        <source>The line to the receiver went away during the %1 (block %2 of %3); the open database was not changed.</source>
        <translation>انقطع الاتصال بجهاز الاستقبال أثناء نقل %1 (الكتلة %2 من %3)؛ لم تتغير قاعدة البيانات المفتوحة.</translation>
    </message>
    <message>
        <source>The download was stopped during the %1 (block %2 of %3); the open database was not changed.</source>
        <translation>أُوقف التنزيل أثناء نقل %1 (الكتلة %2 من %3)؛ لم تتغير قاعدة البيانات المفتوحة.</translation>
    </message>
    <message>
        <source>The receiver stopped answering during the %1 (block %2 of %3); its database may be incomplete: upload again.</source>
        <translation>توقف جهاز الاستقبال عن الرد أثناء نقل %1 (الكتلة %2 من %3)؛ قد تكون قاعدة بياناته غير مكتملة: أعد الرفع.</translation>
    </message>
    <message>
        <source>The line to the receiver went away during the %1 (block %2 of %3); its database may be incomplete: upload again.</source>
        <translation>انقطع الاتصال بجهاز الاستقبال أثناء نقل %1 (الكتلة %2 من %3)؛ قد تكون قاعدة بياناته غير مكتملة: أعد الرفع.</translation>
    </message>
    <message>
        <source>The upload was stopped during the %1 (block %2 of %3); the receiver&apos;s database may be incomplete.</source>
        <translation>أُوقف الرفع أثناء نقل %1 (الكتلة %2 من %3)؛ قد تكون قاعدة بيانات جهاز الاستقبال غير مكتملة.</translation>
    </message>
    <message>
        <source>The receiver did not answer; nothing was transferred and the open database was not changed.</source>
        <translation>لم يرد جهاز الاستقبال؛ لم يُنقل شيء ولم تتغير قاعدة البيانات المفتوحة.</translation>
    </message>
    <message>
        <source>The line to the receiver went away before it answered; the open database was not changed.</source>
        <translation>انقطع الاتصال بجهاز الاستقبال قبل أن يرد؛ لم تتغير قاعدة البيانات المفتوحة.</translation>
    </message>
    <message>
        <source>The transfer was stopped before the receiver answered; the open database was not changed.</source>
        <translation>أُوقف النقل قبل أن يرد جهاز الاستقبال؛ لم تتغير قاعدة البيانات المفتوحة.</translation>
    </message>
    <message>
        <source>channel records</source>
        <translation>سجلات القنوات</translation>
    </message>
    <message>
        <source>radio channel records</source>
        <translation>سجلات قنوات الراديو</translation>
    </message>
    <message>
        <source>favourite lists</source>
        <translation>قوائم المفضلة</translation>
    </message>
    <message>
        <source>%1 of the check&apos;s read</source>
        <translation>%1 في قراءة التحقق</translation>
    </message>
    <message>
        <source>Waiting for the receiver... %1 s</source>
        <translation>بانتظار جهاز الاستقبال... %1 ث</translation>
    </message>
    <message>
        <source>The receiver has not answered for %1 seconds. Keep waiting, or stop the transfer?</source>
        <translation>لم يرد جهاز الاستقبال منذ %1 ثانية. هل تريد مواصلة الانتظار أم إيقاف النقل؟</translation>
    </message>
    <message>
        <source>Keep Waiting</source>
        <translation>مواصلة الانتظار</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>المتبقي: %1</translation>
    </message>
    <message>
        <source>%1 cannot be opened: permission denied. Members of the group &apos;%2&apos; may use it (sudo adduser $USER %2, then log in again).</source>
        <translation>تعذّر فتح %1: تم رفض الإذن. يمكن لأعضاء المجموعة «%2» استخدامه (sudo adduser $USER %2، ثم سجّل الدخول مرة أخرى).</translation>
    </message>
    <message>
        <source>%1 cannot be opened: permission denied.</source>
        <translation>تعذّر فتح %1: تم رفض الإذن.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: missing, busy, or not a serial device.</source>
        <translation>تعذّر فتح %1: غير موجود أو مشغول أو ليس جهازًا تسلسليًا.</translation>
    </message>
</context>
<context>
    <name>quillon::CLineupView</name>
    <message>
        <source>FAV %1 Channel List</source>
        <translation>قائمة قنوات FAV %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>تراجع</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>تراجع عن %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>إعادة</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>إعادة %1</translation>
    </message>
    <message>
        <source>%1 TV, %2 radio, %3 selected</source>
        <translation>TV: %1، الراديو: %2، المحدد: %3</translation>
    </message>
    <message>
        <source>shown %1 of %2</source>
        <translation>المعروض: %1 من %2</translation>
    </message>
    <message>
        <source>1 channel</source>
        <translation>قناة واحدة</translation>
    </message>
    <message>
        <source>%1 channels</source>
        <translation>%1 قناة</translation>
    </message>
    <message>
        <source>FAV %1 : %2</source>
        <translation>المفضلة %1 : %2</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>تراجع (&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>تراجع عن %1 (&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>إعادة (&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>إعادة %1 (&amp;R)</translation>
    </message>
</context>
<context>
    <name>quillon::CheckDatabaseDialog</name>
    <message>
        <source>can be fixed</source>
        <translation>قابل للإصلاح</translation>
    </message>
    <message>
        <source>to fix by hand</source>
        <translation>يُصلح يدويًا</translation>
    </message>
    <message>
        <source>information</source>
        <translation>معلومات</translation>
    </message>
    <message>
        <source>Check Database</source>
        <translation>فحص قاعدة البيانات</translation>
    </message>
    <message>
        <source>Fix</source>
        <translation>إصلاح</translation>
    </message>
    <message>
        <source>%1 (%2, %3)</source>
        <translation>%1 (%2، %3)</translation>
    </message>
    <message>
        <source>No findings: the database is consistent.</source>
        <translation>لا توجد نتائج: قاعدة البيانات متسقة.</translation>
    </message>
    <message>
        <source>%1 findings, %2 of them can be fixed. Double-click a finding to select its row.</source>
        <translation>عدد النتائج: %1، منها %2 قابلة للإصلاح. انقر نقرًا مزدوجًا على نتيجة لتحديد صفها.</translation>
    </message>
    <message>
        <source>1 change made.</source>
        <translation>تم إجراء تغيير واحد.</translation>
    </message>
    <message>
        <source>%1 changes made.</source>
        <translation>عدد التغييرات التي أُجريت: %1.</translation>
    </message>
    <message>
        <source>Move to Transponder...</source>
        <translation>نقل إلى ترانسبوندر...</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>حفظ باسم...</translation>
    </message>
    <message>
        <source>Save the list of changes as a text file</source>
        <translation>حفظ قائمة التغييرات كملف نصي</translation>
    </message>
    <message>
        <source>Save Changes As</source>
        <translation>حفظ التغييرات باسم</translation>
    </message>
    <message>
        <source>Text Files (*.txt)</source>
        <translation>ملفات نصية (*.txt)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>كل الملفات (*)</translation>
    </message>
    <message>
        <source>database changes</source>
        <translation>تغييرات قاعدة البيانات</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>تعذّرت كتابة %1: %2</translation>
    </message>
</context>
<context>
    <name>quillon::CompareWindow</name>
    <message>
        <source>Added</source>
        <translation>مضاف</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>محذوف</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>متغيّر</translation>
    </message>
    <message>
        <source>Moved</source>
        <translation>منقول</translation>
    </message>
    <message>
        <source>Renamed</source>
        <translation>معاد تسميته</translation>
    </message>
    <message>
        <source>Compare With %1</source>
        <translation>مقارنة مع %1</translation>
    </message>
    <message>
        <source>Compare Again</source>
        <translation>مقارنة مجددًا</translation>
    </message>
    <message>
        <source>Satellites</source>
        <translation>الأقمار الصناعية</translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation>الترانسبوندرات</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>راديو</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>المفضلات</translation>
    </message>
    <message>
        <source>No differences between %1 and the open database.</source>
        <translation>لا توجد فروق بين %1 وقاعدة البيانات المفتوحة.</translation>
    </message>
    <message>
        <source>%1 differences from %2 to the open database. Double-click a row to select it in the main window.</source>
        <translation>عدد الفروق من %2 إلى قاعدة البيانات المفتوحة: %1. انقر نقرًا مزدوجًا على صف لتحديده في النافذة الرئيسية.</translation>
    </message>
    <message>
        <source>Not in the open database.</source>
        <translation>غير موجود في قاعدة البيانات المفتوحة.</translation>
    </message>
    <message>
        <source>No longer in the open database; Compare Again shows it as it is now.</source>
        <translation>لم يعد موجودًا في قاعدة البيانات المفتوحة؛ يعرضه «مقارنة مجددًا» كما هو الآن.</translation>
    </message>
    <message>
        <source>Take These Into the Open Database</source>
        <translation>أخذ هذه إلى قاعدة البيانات المفتوحة</translation>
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
        <translation>تصفية (Ctrl+I)</translation>
    </message>
    <message>
        <source>All satellites</source>
        <translation>كل الأقمار الصناعية</translation>
    </message>
    <message>
        <source>All TPs</source>
        <translation>كل TP</translation>
    </message>
    <message>
        <source>Any CAS</source>
        <translation>CAS: الكل</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>مشفرة</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>غير مشفرة</translation>
    </message>
    <message>
        <source>Any lock</source>
        <translation>القفل: الكل</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>مقفلة</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>غير مقفلة</translation>
    </message>
    <message>
        <source>Any FAV</source>
        <translation>FAV: الكل</translation>
    </message>
    <message>
        <source>In no FAV</source>
        <translation>ليست في أي FAV</translation>
    </message>
    <message>
        <source>In FAV %1</source>
        <translation>في FAV %1</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>Clear the filter</source>
        <translation>مسح عامل التصفية</translation>
    </message>
</context>
<context>
    <name>quillon::FindDuplicatesDialog</name>
    <message>
        <source>Find Duplicates</source>
        <translation>بحث عن المكررات</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>الرقم</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Tuning</source>
        <translation>الموالفة</translation>
    </message>
    <message>
        <source>Favourite lists</source>
        <translation>قوائم المفضلة</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>قفل</translation>
    </message>
    <message>
        <source>Remove Duplicates</source>
        <translation>إزالة المكررات</translation>
    </message>
    <message>
        <source>%1, %2: %3 channels</source>
        <translation>%1، %2: %3 قناة</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>راديو</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>مقفلة</translation>
    </message>
    <message>
        <source>Ticked: the channel to keep</source>
        <translation>المؤشَّر عليها: القناة التي ستبقى</translation>
    </message>
    <message>
        <source>No duplicates found.</source>
        <translation>لم يُعثر على مكررات.</translation>
    </message>
    <message>
        <source>%1 groups. In each, the ticked channel stays and takes the favourite lists and the lock of the others. Tick the groups to clean up.</source>
        <translation>عدد المجموعات: %1. في كل مجموعة تبقى القناة المؤشَّر عليها وتأخذ قوائم المفضلة والقفل من القنوات الأخرى. أشِّر على المجموعات المراد تنظيفها.</translation>
    </message>
    <message>
        <source>1 channel removed.</source>
        <translation>أُزيلت قناة واحدة.</translation>
    </message>
    <message>
        <source>%1 channels removed.</source>
        <translation>عدد القنوات المُزالة: %1.</translation>
    </message>
</context>
<context>
    <name>quillon::GuideWindow</name>
    <message>
        <source>User Guide</source>
        <translation>دليل المستخدم</translation>
    </message>
</context>
<context>
    <name>quillon::ReceiverHistoryWindow</name>
    <message>
        <source>Upload</source>
        <translation>رفع</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>تنزيل</translation>
    </message>
    <message>
        <source>Receiver History</source>
        <translation>سجل جهاز الاستقبال</translation>
    </message>
    <message>
        <source>Date and Time</source>
        <translation>التاريخ والوقت</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>الاتجاه</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>المنفذ</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>راديو</translation>
    </message>
    <message>
        <source>Verified</source>
        <translation>تم التحقق</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>محفوظ</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>مقارنة</translation>
    </message>
    <message>
        <source>Restore My Lists From It</source>
        <translation>استعادة قوائمي منه</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>Export as .cdb...</source>
        <translation>تصدير بصيغة .cdb...</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>الاحتفاظ به</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>No</source>
        <translation>لا</translation>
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
        <translation>راديو %1: %2</translation>
    </message>
    <message>
        <source>Restore My Lists</source>
        <translation>استعادة قوائمي</translation>
    </message>
    <message>
        <source>&amp;Favourite lists, with their names</source>
        <translation>قوائم المفضلة بأسمائها (&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Locks</source>
        <translation>الأقفال (&amp;L)</translation>
    </message>
    <message>
        <source>Channel &amp;names (the broadcaster may have renamed a channel on purpose)</source>
        <translation>أسماء القنوات (ربما غيّرت الجهة المذيعة اسم قناة عمدًا) (&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Satellites&apos; order and antenna settings (after a reset to factory settings)</source>
        <translation>ترتيب الأقمار الصناعية وإعدادات الهوائي (بعد إعادة الضبط إلى إعدادات المصنع) (&amp;S)</translation>
    </message>
    <message>
        <source>At the end of their list</source>
        <translation>في نهاية قائمتها</translation>
    </message>
    <message>
        <source>At the top of their list</source>
        <translation>في أعلى قائمتها</translation>
    </message>
    <message>
        <source>Delete them</source>
        <translation>حذفها</translation>
    </message>
    <message>
        <source>%1  now  %2</source>
        <translation>%1  الآن  %2</translation>
    </message>
    <message>
        <source>%1 channels matched, %2 new, %3 gone, %4 renamed.</source>
        <translation>تمت مطابقة %1 قناة، %2 جديدة، %3 لم تعد موجودة، %4 معاد تسميتها.</translation>
    </message>
    <message>
        <source>Matched (%1)</source>
        <translation>متطابقة (%1)</translation>
    </message>
    <message>
        <source>New (%1)</source>
        <translation>جديدة (%1)</translation>
    </message>
    <message>
        <source>Gone (%1)</source>
        <translation>لم تعد موجودة (%1)</translation>
    </message>
    <message>
        <source>Renamed (%1)</source>
        <translation>معاد تسميتها (%1)</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>تطبيق (&amp;A)</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>من:</translation>
    </message>
    <message>
        <source>New &amp;channels:</source>
        <translation>القنوات الجديدة (&amp;C):</translation>
    </message>
</context>
<context>
    <name>quillon::ShortcutsWindow</name>
    <message>
        <source>Satellite list</source>
        <translation>قائمة الأقمار الصناعية</translation>
    </message>
    <message>
        <source>Transponder list</source>
        <translation>قائمة الترانسبوندرات</translation>
    </message>
    <message>
        <source>Channel list</source>
        <translation>قائمة القنوات</translation>
    </message>
    <message>
        <source>Favourite list</source>
        <translation>قائمة المفضلة</translation>
    </message>
    <message>
        <source>Main window</source>
        <translation>النافذة الرئيسية</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>اختصارات لوحة المفاتيح</translation>
    </message>
    <message>
        <source>Search keys and commands</source>
        <translation>البحث في المفاتيح والأوامر</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>المفتاح</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>الأمر</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>المكان</translation>
    </message>
</context>
<context>
    <name>quillon::SortDialog</name>
    <message>
        <source>Sort Channels</source>
        <translation>فرز القنوات</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Satellite, then frequency, then name</source>
        <translation>القمر الصناعي، ثم التردد، ثم الاسم</translation>
    </message>
    <message>
        <source>Service ID</source>
        <translation>معرّف الخدمة</translation>
    </message>
    <message>
        <source>The whole list</source>
        <translation>القائمة كاملة</translation>
    </message>
    <message>
        <source>Only the selected channels, within their places</source>
        <translation>القنوات المحددة فقط، ضمن مواضعها</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>تنازلي</translation>
    </message>
    <message>
        <source>Sort by:</source>
        <translation>الفرز حسب:</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>فرز</translation>
    </message>
</context>
<context>
    <name>quillon::TakeWindow</name>
    <message>
        <source>Take From %1</source>
        <translation>أخذ من %1</translation>
    </message>
    <message>
        <source>The satellites of %1 with their transponders and channels. Tick what to take into the open database; what it has already is greyed.</source>
        <translation>الأقمار الصناعية في %1 مع ترانسبوندراتها وقنواتها. أشِّر على ما تريد أخذه إلى قاعدة البيانات المفتوحة؛ ما هو موجود فيها بالفعل يظهر باللون الرمادي.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Tuning or service</source>
        <translation>الموالفة أو الخدمة</translation>
    </message>
    <message>
        <source>Open database</source>
        <translation>قاعدة البيانات المفتوحة</translation>
    </message>
    <message>
        <source>Take</source>
        <translation>أخذ</translation>
    </message>
    <message>
        <source>in the open database</source>
        <translation>في قاعدة البيانات المفتوحة</translation>
    </message>
    <message>
        <source>new</source>
        <translation>جديد</translation>
    </message>
    <message>
        <source>TV, service %1</source>
        <translation>TV، الخدمة %1</translation>
    </message>
    <message>
        <source>Radio, service %1</source>
        <translation>راديو، الخدمة %1</translation>
    </message>
    <message>
        <source>Taking adds %1 satellites, %2 transponders, %3 TV and %4 radio channels.</source>
        <translation>يضيف الأخذ %1 قمر صناعي و%2 ترانسبوندر و%3 قناة TV و%4 قناة راديو.</translation>
    </message>
    <message>
        <source>This does not fit into the open database:
%1</source>
        <translation>لا يتسع هذا في قاعدة البيانات المفتوحة:
%1</translation>
    </message>
    <message>
        <source>The open database has all of these already.</source>
        <translation>قاعدة البيانات المفتوحة تحتوي على كل هذه بالفعل.</translation>
    </message>
    <message>
        <source>Taken: %1 satellites, %2 transponders, %3 TV and %4 radio channels.</source>
        <translation>تم الأخذ: %1 قمر صناعي، %2 ترانسبوندر، %3 قناة TV، %4 قناة راديو.</translation>
    </message>
</context>
<context>
    <name>quillon::TransponderChoiceDialog</name>
    <message>
        <source>Move to Transponder</source>
        <translation>نقل إلى ترانسبوندر</translation>
    </message>
    <message>
        <source>Move the selected channel to this transponder:</source>
        <translation>نقل القناة المحددة إلى هذا الترانسبوندر:</translation>
    </message>
    <message>
        <source>Move the %1 selected channels to this transponder:</source>
        <translation>نقل %1 قناة محددة إلى هذا الترانسبوندر:</translation>
    </message>
    <message>
        <source>Satellite:</source>
        <translation>القمر الصناعي:</translation>
    </message>
    <message>
        <source>Transponder:</source>
        <translation>الترانسبوندر:</translation>
    </message>
</context>
<context>
    <name>quillon::TransponderImportDialog</name>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>دون تغيير</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <source>Keep: a channel uses it</source>
        <translation>إبقاء: تستخدمه قناة</translation>
    </message>
    <message>
        <source>Keep: %1 channels use it</source>
        <translation>إبقاء: تستخدمه %1 قناة</translation>
    </message>
    <message>
        <source>Skip: duplicate</source>
        <translation>تخطٍّ: مكرر</translation>
    </message>
    <message>
        <source>Skip: no room</source>
        <translation>تخطٍّ: لا مكان</translation>
    </message>
    <message>
        <source>Import Transponders</source>
        <translation>استيراد الترانسبوندرات</translation>
    </message>
    <message>
        <source>1 transponder</source>
        <translation>ترانسبوندر واحد</translation>
    </message>
    <message>
        <source>%1 transponders</source>
        <translation>%1 ترانسبوندر</translation>
    </message>
    <message>
        <source>&amp;Remove missing: the satellite&apos;s transponders the list lacks (those channels use stay)</source>
        <translation>إزالة المفقود: ترانسبوندرات القمر الصناعي التي تخلو منها القائمة (تبقى تلك التي تستخدمها القنوات) (&amp;R)</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>التغيير</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>الترانسبوندر</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>الآن</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>السطر</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>تطبيق (&amp;A)</translation>
    </message>
    <message>
        <source>Satellite:</source>
        <translation>القمر الصناعي:</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>الملف:</translation>
    </message>
    <message>
        <source>Satellite of the &amp;list:</source>
        <translation>القمر الصناعي للقائمة (&amp;L):</translation>
    </message>
    <message>
        <source> (circular %1)</source>
        <translation> (دائري %1)</translation>
    </message>
    <message>
        <source>left</source>
        <translation>يسار</translation>
    </message>
    <message>
        <source>right</source>
        <translation>يمين</translation>
    </message>
    <message>
        <source>Skip: DVB-S2 or out of range</source>
        <translation>تخطٍّ: DVB-S2 أو خارج النطاق</translation>
    </message>
    <message>
        <source>Skip: unknown FEC</source>
        <translation>تخطٍّ: FEC غير معروف</translation>
    </message>
    <message>
        <source>Skip: unreadable</source>
        <translation>تخطٍّ: غير مقروء</translation>
    </message>
</context>
</TS>
