<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- A few texts in Arabic for the tests of the right-to-left layout. -->
<TS version="2.1" language="ar">
<context>
    <name>MainFrame</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;ملف</translation>
    </message>
</context>
<context>
    <name>DialogTexts</name>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
</TS>
