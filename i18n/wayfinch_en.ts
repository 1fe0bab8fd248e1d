<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en">
<context>
    <name>Alert</name>
    <message numerus="yes">
        <source>Minimum %n people</source>
        <extracomment>The fewest adults a tour takes; the count is always written &quot;people&quot;.</extracomment>
        <translation>
            <numerusform>Minimum %n people</numerusform>
            <numerusform>Minimum %n people</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BadgeButtonBarButton</name>
    <message numerus="yes">
        <source>%1, %n item(s)</source>
        <extracomment>A tab&apos;s name for screen readers with the count on its badge: &quot;Cart, 2 items&quot;.</extracomment>
        <translation>
            <numerusform>%1, %n item</numerusform>
            <numerusform>%1, %n items</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MoreView</name>
    <message numerus="yes">
        <source>%n saved tour(s)</source>
        <translation>
            <numerusform>%n saved tour</numerusform>
            <numerusform>%n saved tours</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PostReviewViewModel</name>
    <message numerus="yes">
        <source>%n Star</source>
        <extracomment>A rating choice; the count is written with &quot;Star&quot; in English whatever it is.</extracomment>
        <translation>
            <numerusform>%n Star</numerusform>
            <numerusform>%n Star</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SearchResult</name>
    <message numerus="yes">
        <source>%n tour(s)</source>
        <extracomment>Beside the searched place over the results: how many tours were found.</extracomment>
        <translation>
            <numerusform>%n tour</numerusform>
            <numerusform>%n tours</numerusform>
        </translation>
    </message>
</context>
</TS>
