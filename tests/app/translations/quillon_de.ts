<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>TranslationFixture</name>
    <message>
        <source>Tournament</source>
        <translation>Turnier</translation>
    </message>
</context>
</TS>
