<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AppMessages</name>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>STB Files (*.cdb)</source>
        <translation>Fichiers du récepteur (*.cdb)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Exporter en PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The channel lists could not be printed: the printer did not start.</source>
        <translation>Impossible d&apos;imprimer les listes de chaînes&#xa0;: l&apos;imprimante n&apos;a pas démarré.</translation>
    </message>
    <message>
        <source>Failed to write the PDF file %1: %2</source>
        <translation>Impossible d&apos;écrire le fichier PDF %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Import Channel Order</source>
        <translation>Importer l&apos;ordre des chaînes</translation>
    </message>
    <message>
        <source>Channel Orders (*.csv *.cdb)</source>
        <translation>Ordres des chaînes (*.csv *.cdb)</translation>
    </message>
    <message>
        <source>Failed to export the database.</source>
        <translation>Impossible d&apos;exporter la base de données.</translation>
    </message>
    <message>
        <source>Cannot take a channel order from &apos;%1&apos;: %2.</source>
        <translation>Impossible de reprendre l&apos;ordre des chaînes de «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Compare With</source>
        <translation>Comparer avec</translation>
    </message>
    <message>
        <source>Cannot compare with &apos;%1&apos;: %2.</source>
        <translation>Impossible de comparer avec «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Compare the received database with the one that was open before the download?</source>
        <translation>Comparer la base de données reçue avec celle qui était ouverte avant le téléchargement&#xa0;?</translation>
    </message>
    <message>
        <source>the database before the download</source>
        <translation>la base de données d&apos;avant le téléchargement</translation>
    </message>
    <message>
        <source>Import Transponders</source>
        <translation>Importer des transpondeurs</translation>
    </message>
    <message>
        <source>Transponder Lists (*.xml *.ini)</source>
        <translation>Listes de transpondeurs (*.xml *.ini)</translation>
    </message>
    <message>
        <source>Cannot read a transponder list from &apos;%1&apos;: %2.</source>
        <translation>Impossible de lire une liste de transpondeurs dans «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Enregistrer les modifications de %1&#xa0;?</translation>
    </message>
    <message>
        <source>Discard the changes and reload %1?</source>
        <translation>Abandonner les modifications et recharger %1&#xa0;?</translation>
    </message>
    <message>
        <source>Failed to open document.</source>
        <translation>Impossible d&apos;ouvrir le document.</translation>
    </message>
    <message>
        <source>Failed to save document.</source>
        <translation>Impossible d&apos;enregistrer le document.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a channel database.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une base de données de chaînes.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is shorter than a channel database: the last %2 bytes are missing and read as erased.</source>
        <translation>«&#xa0;%1&#xa0;» est plus court qu&apos;une base de données de chaînes&#xa0;: les %2 derniers octets manquent et sont lus comme effacés.</translation>
    </message>
    <message>
        <source>The %1 channel list&apos;s count is damaged; Channel &gt; Check Database can recover %2 channels.</source>
        <translation>Le compteur de la liste des chaînes %1 est endommagé&#xa0;; Chaîne &gt; Vérifier la base de données peut récupérer %2 chaînes.</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>MAJ</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation>DÉFIL</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Fichier récent</translation>
    </message>
    <message>
        <source>About Tunerdesk</source>
        <translation>À propos de Tunerdesk</translation>
    </message>
    <message>
        <source>Quillon Tools Version 2.1</source>
        <translation>Quillon Tools version 2.1</translation>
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
        <translation>JSON, toutes les listes (*.json)</translation>
    </message>
    <message>
        <source>CSV, TV channels (*.csv)</source>
        <translation>CSV, chaînes TV (*.csv)</translation>
    </message>
    <message>
        <source>CSV, radio channels (*.csv)</source>
        <translation>CSV, chaînes radio (*.csv)</translation>
    </message>
    <message>
        <source>CSV, favourite lists (*.csv)</source>
        <translation>CSV, listes de favoris (*.csv)</translation>
    </message>
    <message>
        <source>CSV, satellites (*.csv)</source>
        <translation>CSV, satellites (*.csv)</translation>
    </message>
    <message>
        <source>CSV, transponders (*.csv)</source>
        <translation>CSV, transpondeurs (*.csv)</translation>
    </message>
    <message>
        <source>satellites.xml, satellites and transponders (*.xml)</source>
        <translation>satellites.xml, satellites et transpondeurs (*.xml)</translation>
    </message>
    <message>
        <source>The file it replaces could not be kept as a backup: %1</source>
        <translation>Le fichier remplacé n&apos;a pas pu être conservé comme sauvegarde&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1: not a regular file</source>
        <translation>%1&#xa0;: n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>&amp;Character Set</source>
        <translation>Jeu de &amp;caractères</translation>
    </message>
    <message>
        <source>&amp;Automatic (from the language)</source>
        <translation>&amp;Automatique (selon la langue)</translation>
    </message>
    <message>
        <source>Read and write satellite names in the character set of your language: %1</source>
        <translation>Lire et écrire les noms de satellites dans le jeu de caractères de votre langue&#xa0;: %1</translation>
    </message>
    <message>
        <source>Read and write satellite names in this character set</source>
        <translation>Lire et écrire les noms de satellites dans ce jeu de caractères</translation>
    </message>
    <message>
        <source>Take From Another Database</source>
        <translation>Reprendre d&apos;une autre base de données</translation>
    </message>
    <message>
        <source>Cannot take channels from &apos;%1&apos;: %2.</source>
        <translation>Impossible de reprendre des chaînes de «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; was shorter than a channel database: its last %2 bytes were read as erased. Uploading it replaces the receiver&apos;s %3 with erased data. Upload it anyway?</source>
        <translation>«&#xa0;%1&#xa0;» était plus court qu&apos;une base de données de chaînes&#xa0;: ses %2 derniers octets ont été lus comme effacés. L&apos;envoyer remplace les %3 du récepteur par des données effacées. L&apos;envoyer quand même&#xa0;?</translation>
    </message>
    <message>
        <source>HD Tunerdesk Editor</source>
        <translation>Éditeur HD Tunerdesk</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 enregistré</translation>
    </message>
    <message>
        <source>Reverted to %1</source>
        <translation>Retour à %1</translation>
    </message>
    <message>
        <source>Imported the channel order of %1</source>
        <translation>Ordre des chaînes de %1 importé</translation>
    </message>
    <message>
        <source>Check Database...</source>
        <translation>Vérifier la base de données...</translation>
    </message>
</context>
<context>
    <name>ChannelReport</name>
    <message>
        <source>1 channel</source>
        <translation>1 chaîne</translation>
    </message>
    <message>
        <source>%1 channels</source>
        <translation>%1 chaînes</translation>
    </message>
    <message>
        <source>%1 (continued)</source>
        <translation>%1 (suite)</translation>
    </message>
    <message>
        <source>No channels</source>
        <translation>Aucune chaîne</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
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
        <translation>%1 (enregistrement %2) &quot;%3&quot;</translation>
    </message>
    <message>
        <source>Satellite %1 &quot;%2&quot;</source>
        <translation>Satellite %1 &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Transponder %1 (%2 %3, satellite id %4)</source>
        <translation>Transpondeur %1 (%2 %3, ID de satellite %4)</translation>
    </message>
    <message>
        <source>transponder %1 (%2 %3, satellite id %4)</source>
        <translation>transpondeur %1 (%2 %3, ID de satellite %4)</translation>
    </message>
    <message>
        <source>Favourite list %1 &quot;%2&quot;</source>
        <translation>Liste de favoris %1 &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1 record %2 (outside the table)</source>
        <translation>%1 (enregistrement %2, hors de la table)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>its satellite lists 200 transponders already</source>
        <translation>son satellite référence déjà 200 transpondeurs</translation>
    </message>
    <message>
        <source>its satellite id is above 127</source>
        <translation>l&apos;ID de son satellite est supérieur à 127</translation>
    </message>
    <message>
        <source>no satellite has its id and the satellite table is full</source>
        <translation>aucun satellite n&apos;a son ID et la table des satellites est pleine</translation>
    </message>
    <message>
        <source>the satellite added for its id lists 200 transponders already</source>
        <translation>le satellite ajouté pour son ID référence déjà 200 transpondeurs</translation>
    </message>
    <message>
        <source>Duplicate channels</source>
        <translation>Chaînes en double</translation>
    </message>
    <message>
        <source>Order-list entries outside the table</source>
        <translation>Entrées de liste d&apos;ordre hors de la table</translation>
    </message>
    <message>
        <source>Order-list entries at free records</source>
        <translation>Entrées de liste d&apos;ordre sur des enregistrements libres</translation>
    </message>
    <message>
        <source>Order-list entries repeating a record</source>
        <translation>Entrées de liste d&apos;ordre répétant un enregistrement</translation>
    </message>
    <message>
        <source>Channels no order list shows</source>
        <translation>Chaînes absentes de toute liste d&apos;ordre</translation>
    </message>
    <message>
        <source>Channels on a transponder outside the table</source>
        <translation>Chaînes sur un transpondeur hors de la table</translation>
    </message>
    <message>
        <source>Channels on a free transponder</source>
        <translation>Chaînes sur un transpondeur libre</translation>
    </message>
    <message>
        <source>Channels whose transponder names no satellite</source>
        <translation>Chaînes dont le transpondeur ne désigne aucun satellite</translation>
    </message>
    <message>
        <source>Transponders in use that no satellite lists</source>
        <translation>Transpondeurs utilisés qu&apos;aucun satellite ne référence</translation>
    </message>
    <message>
        <source>Transponders in use that no satellite lists or can take</source>
        <translation>Transpondeurs utilisés qu&apos;aucun satellite ne référence ni ne peut accueillir</translation>
    </message>
    <message>
        <source>Satellites listing more than 200 transponders</source>
        <translation>Satellites référençant plus de 200 transpondeurs</translation>
    </message>
    <message>
        <source>Satellites listing a transponder outside the table</source>
        <translation>Satellites référençant un transpondeur hors de la table</translation>
    </message>
    <message>
        <source>Satellites listing a free transponder</source>
        <translation>Satellites référençant un transpondeur libre</translation>
    </message>
    <message>
        <source>Transponders listed more than once</source>
        <translation>Transpondeurs référencés plusieurs fois</translation>
    </message>
    <message>
        <source>Transponders no channel uses</source>
        <translation>Transpondeurs qu&apos;aucune chaîne n&apos;utilise</translation>
    </message>
    <message>
        <source>Duplicate satellite ids</source>
        <translation>ID de satellite en double</translation>
    </message>
    <message>
        <source>Satellite ids above 127</source>
        <translation>ID de satellite supérieurs à 127</translation>
    </message>
    <message>
        <source>Satellite id flags that disagree with the table</source>
        <translation>Indicateurs d&apos;ID de satellite en désaccord avec la table</translation>
    </message>
    <message>
        <source>Stored satellite CRC</source>
        <translation>CRC des satellites enregistré</translation>
    </message>
    <message>
        <source>Favourites no order list shows</source>
        <translation>Favoris absents de toute liste d&apos;ordre</translation>
    </message>
    <message>
        <source>Favourites repeated in a list</source>
        <translation>Favoris répétés dans une liste</translation>
    </message>
    <message>
        <source>Favourite bits that disagree with the lists</source>
        <translation>Bits de favoris en désaccord avec les listes</translation>
    </message>
    <message>
        <source>Counts the load set to 0</source>
        <translation>Compteurs mis à 0 au chargement</translation>
    </message>
    <message>
        <source>Favourite entries the load replaced</source>
        <translation>Entrées de favoris remplacées au chargement</translation>
    </message>
    <message>
        <source>%1 %2: record %3 is outside the %4 table (%5 records)</source>
        <translation>%1 %2&#xa0;: l&apos;enregistrement %3 est hors de la table %4 (%5 enregistrements)</translation>
    </message>
    <message>
        <source>%1 %2: record %3 is already channel %4</source>
        <translation>%1 %2&#xa0;: l&apos;enregistrement %3 est déjà la chaîne %4</translation>
    </message>
    <message>
        <source>%1 %2: record %3 is a free slot</source>
        <translation>%1 %2&#xa0;: l&apos;enregistrement %3 est un emplacement libre</translation>
    </message>
    <message>
        <source>%1 is in use, but no order list shows it</source>
        <translation>%1 est utilisé, mais aucune liste d&apos;ordre ne le contient</translation>
    </message>
    <message>
        <source>%1: transponder %2 is outside the table</source>
        <translation>%1&#xa0;: le transpondeur %2 est hors de la table</translation>
    </message>
    <message>
        <source>%1: transponder %2 is a free slot</source>
        <translation>%1&#xa0;: le transpondeur %2 est un emplacement libre</translation>
    </message>
    <message>
        <source>%1: %2 names no satellite</source>
        <translation>%1&#xa0;: %2 ne désigne aucun satellite</translation>
    </message>
    <message>
        <source>%1: the same channel as %2 (%3, service id %4)</source>
        <translation>%1&#xa0;: même chaîne que %2 (%3, ID de service %4)</translation>
    </message>
    <message>
        <source>%1: id %2 is above 127</source>
        <translation>%1&#xa0;: l&apos;ID %2 est supérieur à 127</translation>
    </message>
    <message>
        <source>%1: id %2 is also the id of %3</source>
        <translation>%1&#xa0;: l&apos;ID %2 est aussi celui de %3</translation>
    </message>
    <message>
        <source>%1: lists %2 transponders, more than 200</source>
        <translation>%1&#xa0;: référence %2 transpondeurs, plus de 200</translation>
    </message>
    <message>
        <source>%1, transponder row %2: index %3 is outside the table</source>
        <translation>%1, ligne de transpondeur %2&#xa0;: l&apos;index %3 est hors de la table</translation>
    </message>
    <message>
        <source>%1, transponder row %2: slot %3 is free</source>
        <translation>%1, ligne de transpondeur %2&#xa0;: l&apos;emplacement %3 est libre</translation>
    </message>
    <message>
        <source>%1, transponder row %2: %3 is already row %4</source>
        <translation>%1, ligne de transpondeur %2&#xa0;: %3 est déjà la ligne %4</translation>
    </message>
    <message>
        <source>%1, transponder row %2: %3 is listed by %4</source>
        <translation>%1, ligne de transpondeur %2&#xa0;: %3 est référencé par %4</translation>
    </message>
    <message>
        <source>%1 is in use by channels, but no satellite lists it, and %2</source>
        <translation>%1 est utilisé par des chaînes, mais aucun satellite ne le référence, et %2</translation>
    </message>
    <message>
        <source>%1 is in use, but no satellite lists it%2</source>
        <translation>%1 est utilisé, mais aucun satellite ne le référence%2</translation>
    </message>
    <message>
        <source>; no channel uses it</source>
        <translation>&#xa0;; aucune chaîne ne l&apos;utilise</translation>
    </message>
    <message>
        <source>%1, transponder row %2: %3 carries no channel</source>
        <translation>%1, ligne de transpondeur %2&#xa0;: %3 ne porte aucune chaîne</translation>
    </message>
    <message>
        <source>Satellite id %1 is marked as taken, but no satellite has it</source>
        <translation>L&apos;ID de satellite %1 est marqué comme occupé, mais aucun satellite ne le porte</translation>
    </message>
    <message>
        <source>Satellite id %1 is marked as free, but %2 has it</source>
        <translation>L&apos;ID de satellite %1 est marqué comme libre, mais %2 le porte</translation>
    </message>
    <message>
        <source>%1, entry %2: %3 names no channel</source>
        <translation>%1, entrée %2&#xa0;: %3 ne désigne aucune chaîne</translation>
    </message>
    <message>
        <source>%1, entry %2: %3 is already entry %4</source>
        <translation>%1, entrée %2&#xa0;: %3 est déjà l&apos;entrée %4</translation>
    </message>
    <message>
        <source>%1: its favourite bits name lists %2, but the lists that hold it are %3</source>
        <translation>%1&#xa0;: ses bits de favoris désignent les listes %2, mais les listes qui le contiennent sont %3</translation>
    </message>
    <message>
        <source>The satellite table has no marker (0x%1 0x%2 instead of 0xA5 0xA5)</source>
        <translation>La table des satellites n&apos;a pas de marqueur (0x%1 0x%2 au lieu de 0xA5 0xA5)</translation>
    </message>
    <message>
        <source>The stored satellite CRC 0x%1 does not match the table (0x%2)</source>
        <translation>Le CRC des satellites enregistré 0x%1 ne correspond pas à la table (0x%2)</translation>
    </message>
    <message>
        <source>The %1 order list&apos;s count %2 is outside 0 to %3; it was loaded as 0</source>
        <translation>Le compteur %2 de la liste d&apos;ordre %1 est hors de l&apos;intervalle 0 à %3&#xa0;; il a été chargé avec la valeur 0</translation>
    </message>
    <message>
        <source>%1: its count %2 is outside 0 to 150; it was loaded as 0</source>
        <translation>%1&#xa0;: son compteur %2 est hors de l&apos;intervalle 0 à 150&#xa0;; il a été chargé avec la valeur 0</translation>
    </message>
    <message>
        <source>%1, entry %2: %3; it was loaded as TV record 0</source>
        <translation>%1, entrée %2&#xa0;: %3&#xa0;; elle a été chargée comme enregistrement TV 0</translation>
    </message>
    <message>
        <source>%1: entry %2 removed (0x%3 was outside its table)</source>
        <translation>%1&#xa0;: entrée %2 supprimée (0x%3 était hors de sa table)</translation>
    </message>
    <message>
        <source>%1: entry %2 (0x%3, outside its table) accepted as loaded</source>
        <translation>%1&#xa0;: entrée %2 (0x%3, hors de sa table) acceptée telle que chargée</translation>
    </message>
    <message>
        <source>The %1 order list&apos;s count %2 is written as %3, the channels it now lists</source>
        <translation>Le compteur %2 de la liste d&apos;ordre %1 est écrit avec la valeur %3, le nombre de chaînes qu&apos;elle contient désormais</translation>
    </message>
    <message>
        <source>%1: count %2 is written as %3, the entries it now holds</source>
        <translation>%1&#xa0;: le compteur %2 est écrit avec la valeur %3, le nombre d&apos;entrées qu&apos;elle contient désormais</translation>
    </message>
    <message>
        <source>The satellite CRC is written anew (0x%1)</source>
        <translation>Le CRC des satellites est recalculé (0x%1)</translation>
    </message>
    <message>
        <source>%1: transponder count %2 cut to 200</source>
        <translation>%1&#xa0;: nombre de transpondeurs %2 ramené à 200</translation>
    </message>
    <message>
        <source>outside the table</source>
        <translation>hors de la table</translation>
    </message>
    <message>
        <source>a free slot</source>
        <translation>un emplacement libre</translation>
    </message>
    <message>
        <source>listed elsewhere</source>
        <translation>référencé ailleurs</translation>
    </message>
    <message>
        <source>%1: transponder row %2 (index %3, %4) removed</source>
        <translation>%1&#xa0;: ligne de transpondeur %2 (index %3, %4) supprimée</translation>
    </message>
    <message>
        <source>%1: released; no channel uses it</source>
        <translation>%1&#xa0;: libéré&#xa0;; aucune chaîne ne l&apos;utilise</translation>
    </message>
    <message>
        <source>%1: listed again under %2, whose id it carries</source>
        <translation>%1&#xa0;: de nouveau référencé sous %2, dont il porte l&apos;ID</translation>
    </message>
    <message>
        <source>%1 added for satellite id %2, which transponders in use carry</source>
        <translation>%1 ajouté pour l&apos;ID de satellite %2, que portent des transpondeurs utilisés</translation>
    </message>
    <message>
        <source>%1: listed under %2</source>
        <translation>%1&#xa0;: référencé sous %2</translation>
    </message>
    <message>
        <source>%1 listed again %2</source>
        <translation>%1 de nouveau inscrit %2</translation>
    </message>
    <message>
        <source>from past the list&apos;s count</source>
        <translation>depuis une position au-delà du compteur de la liste</translation>
    </message>
    <message>
        <source>at the end of its list</source>
        <translation>à la fin de sa liste</translation>
    </message>
    <message>
        <source>already listed</source>
        <translation>déjà présent</translation>
    </message>
    <message>
        <source>%1 %2: entry removed (record %3, %4)</source>
        <translation>%1 %2&#xa0;: entrée supprimée (enregistrement %3, %4)</translation>
    </message>
    <message>
        <source>%1 removed, a duplicate of %2%3</source>
        <translation>%1 supprimé, doublon de %2%3</translation>
    </message>
    <message>
        <source> (favourite lists %1 now hold it)</source>
        <translation> (les listes de favoris %1 le contiennent désormais)</translation>
    </message>
    <message>
        <source>no channel</source>
        <translation>aucune chaîne</translation>
    </message>
    <message>
        <source>already in the list</source>
        <translation>déjà dans la liste</translation>
    </message>
    <message>
        <source>%1: entry %2 (%3, %4) removed</source>
        <translation>%1&#xa0;: entrée %2 (%3, %4) supprimée</translation>
    </message>
    <message>
        <source>%1: favourite bits set to lists %2 (were %3)</source>
        <translation>%1&#xa0;: bits de favoris réglés sur les listes %2 (auparavant %3)</translation>
    </message>
    <message>
        <source>Satellite id %1 marked as %2</source>
        <translation>ID de satellite %1 marqué comme %2</translation>
    </message>
    <message>
        <source>taken</source>
        <translation>occupé</translation>
    </message>
    <message>
        <source>free</source>
        <translation>libre</translation>
    </message>
    <message>
        <source>Channels of the same service (Channel &gt; Find Duplicates)</source>
        <translation>Chaînes du même service (Chaîne &gt; Rechercher les doublons)</translation>
    </message>
    <message>
        <source>%1: the same service as %2 (%3, service id %4)</source>
        <translation>%1&#xa0;: même service que %2 (%3, ID de service %4)</translation>
    </message>
</context>
<context>
    <name>CodePage</name>
    <message>
        <source>unknown code page &apos;%1&apos;</source>
        <translation>page de codes inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a code page in which ASCII is itself; use a single- or double-byte code page (such as CP1252, CP1251 or CP932) or UTF-8</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une page de codes qui contient l&apos;ASCII tel quel&#xa0;; utilisez une page de codes à un ou deux octets (comme CP1252, CP1251 ou CP932) ou UTF-8</translation>
    </message>
    <message>
        <source>QUILLON_CODEPAGE: %1; satellite names use the code page of the language, %2</source>
        <translation>QUILLON_CODEPAGE&#xa0;: %1&#xa0;; les noms de satellites utilisent la page de codes de la langue, %2</translation>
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
        <translation>%1 (enregistrement %2)</translation>
    </message>
    <message>
        <source>record %1</source>
        <translation>enregistrement %1</translation>
    </message>
    <message>
        <source>renamed from &apos;%1&apos;</source>
        <translation>renommé, anciennement «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>%1 added at %2</source>
        <translation>%1 ajouté à %2</translation>
    </message>
    <message>
        <source>%1 added</source>
        <translation>%1 ajouté</translation>
    </message>
    <message>
        <source>%1 removed from %2</source>
        <translation>%1 supprimé de %2</translation>
    </message>
    <message>
        <source>%1 removed</source>
        <translation>%1 supprimé</translation>
    </message>
    <message>
        <source>%1 moved from %2 to %3</source>
        <translation>%1 déplacé de %2 à %3</translation>
    </message>
    <message>
        <source>%1 changed: %2</source>
        <translation>%1 modifié&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>ContextMenus</name>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Delete Channels on This Satellite</source>
        <translation>Supprimer les chaînes de ce satellite</translation>
    </message>
    <message>
        <source>Delete Channels on This Transponder</source>
        <translation>Supprimer les chaînes de ce transpondeur</translation>
    </message>
    <message>
        <source>Cut             ( Ctrl + X )</source>
        <translation>Couper (Ctrl+X)</translation>
    </message>
    <message>
        <source>Copy           (Ctrl + C )</source>
        <translation>Copier (Ctrl+C)</translation>
    </message>
    <message>
        <source>Paste          (Ctrl + V)</source>
        <translation>Coller (Ctrl+V)</translation>
    </message>
    <message>
        <source>Go to X</source>
        <translation>Aller à X</translation>
    </message>
    <message>
        <source>Move to X</source>
        <translation>Déplacer vers X</translation>
    </message>
    <message>
        <source>Search Channel Name</source>
        <translation>Rechercher un nom de chaîne</translation>
    </message>
    <message>
        <source>Add to Fav List</source>
        <translation>Ajouter à une liste de favoris</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>Déplacer en haut</translation>
    </message>
    <message>
        <source>Move to Bottom</source>
        <translation>Déplacer en bas</translation>
    </message>
    <message>
        <source>Sort...</source>
        <translation>Trier...</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Verrouiller</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Déverrouiller</translation>
    </message>
    <message>
        <source>Cut           ( Ctrl + X )</source>
        <translation>Couper (Ctrl+X)</translation>
    </message>
    <message>
        <source>Copy         (Ctrl + C )</source>
        <translation>Copier (Ctrl+C)</translation>
    </message>
    <message>
        <source>Paste         (Ctrl + V)</source>
        <translation>Coller (Ctrl+V)</translation>
    </message>
    <message>
        <source>View Other Fav List</source>
        <translation>Afficher une autre liste de favoris</translation>
    </message>
    <message>
        <source>Edit the current row</source>
        <translation>Modifier la ligne actuelle</translation>
    </message>
    <message>
        <source>Delete the selected rows</source>
        <translation>Supprimer les lignes sélectionnées</translation>
    </message>
    <message>
        <source>Copy the selected rows</source>
        <translation>Copier les lignes sélectionnées</translation>
    </message>
    <message>
        <source>Cut the selected rows, to paste them elsewhere</source>
        <translation>Couper les lignes sélectionnées, pour les coller ailleurs</translation>
    </message>
    <message>
        <source>Paste the rows cut or copied</source>
        <translation>Coller les lignes coupées ou copiées</translation>
    </message>
    <message>
        <source>Cancel a cut</source>
        <translation>Annuler une opération Couper</translation>
    </message>
    <message>
        <source>Move the selected rows one row up</source>
        <translation>Déplacer les lignes sélectionnées d&apos;une ligne vers le haut</translation>
    </message>
    <message>
        <source>Move the selected rows one row down</source>
        <translation>Déplacer les lignes sélectionnées d&apos;une ligne vers le bas</translation>
    </message>
    <message>
        <source>Move the selected rows to the top</source>
        <translation>Déplacer les lignes sélectionnées en haut</translation>
    </message>
    <message>
        <source>Move the selected rows to the bottom</source>
        <translation>Déplacer les lignes sélectionnées en bas</translation>
    </message>
</context>
<context>
    <name>DialogTexts</name>
    <message>
        <source>Enter a positive integer.</source>
        <translation>Saisissez un entier positif.</translation>
    </message>
    <message>
        <source>Enter an integer between %1 and %2.</source>
        <translation>Saisissez un entier compris entre %1 et %2.</translation>
    </message>
    <message>
        <source>Enter no more than %1 characters.</source>
        <translation>Saisissez au plus %1 caractères.</translation>
    </message>
    <message>
        <source>Edit Channel</source>
        <translation>Modifier la chaîne</translation>
    </message>
    <message>
        <source>Add New Satellite</source>
        <translation>Ajouter un satellite</translation>
    </message>
    <message>
        <source>Satellite Edit</source>
        <translation>Modifier le satellite</translation>
    </message>
    <message>
        <source>TP Edit - %1</source>
        <translation>Modifier le transpondeur - %1</translation>
    </message>
    <message>
        <source>TP New - %1</source>
        <translation>Nouveau transpondeur - %1</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Verticale</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontale</translation>
    </message>
    <message>
        <source>Find Channel Name</source>
        <translation>Rechercher un nom de chaîne</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Prev</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Go to Line</source>
        <translation>Aller à la ligne</translation>
    </message>
    <message>
        <source>Go to..</source>
        <translation>Aller à...</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Aller</translation>
    </message>
    <message>
        <source>Channel Move</source>
        <translation>Déplacer la chaîne</translation>
    </message>
    <message>
        <source>Move to..</source>
        <translation>Déplacer vers...</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>Channel Name :</source>
        <translation>Nom de la chaîne&#xa0;:</translation>
    </message>
    <message>
        <source>Video PID :</source>
        <translation>PID vidéo&#xa0;:</translation>
    </message>
    <message>
        <source>Audio PID :</source>
        <translation>PID audio&#xa0;:</translation>
    </message>
    <message>
        <source>PCR PID :</source>
        <translation>PID PCR&#xa0;:</translation>
    </message>
    <message>
        <source>VIDEO CODEC:</source>
        <translation>Codec vidéo&#xa0;:</translation>
    </message>
    <message>
        <source>AUDIO CODEC:</source>
        <translation>Codec audio&#xa0;:</translation>
    </message>
    <message>
        <source>Service ID:</source>
        <translation>ID de service&#xa0;:</translation>
    </message>
    <message>
        <source>Provider :</source>
        <translation>Fournisseur&#xa0;:</translation>
    </message>
    <message>
        <source>Parent Lock</source>
        <translation>Contrôle parental</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Verrouiller</translation>
    </message>
    <message>
        <source>UnLock</source>
        <translation>Déverrouiller</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Satellite Name</source>
        <translation>Nom du satellite</translation>
    </message>
    <message>
        <source>LNB Type</source>
        <translation>Type de LNB</translation>
    </message>
    <message>
        <source>LNB Freq</source>
        <translation>Fréq. LNB</translation>
    </message>
    <message>
        <source>DiSEqC</source>
        <translation>DiSEqC</translation>
    </message>
    <message>
        <source>22Khz Tone</source>
        <translation>Tonalité 22 kHz</translation>
    </message>
    <message>
        <source>0/12 Switch</source>
        <translation>Commutateur 0/12 V</translation>
    </message>
    <message>
        <source>LNB Power</source>
        <translation>Alimentation LNB</translation>
    </message>
    <message>
        <source>Search Mode</source>
        <translation>Mode de recherche</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>SymbolRate</source>
        <translation>Débit symbole</translation>
    </message>
    <message>
        <source>Polar</source>
        <translation>Polarisation</translation>
    </message>
    <message>
        <source>FEC</source>
        <translation>FEC</translation>
    </message>
    <message>
        <source>The character set %1 has no &quot;%2&quot;: the receiver would show &quot;?&quot; in its place. Change the name, or choose another character set under View &gt; Character Set.</source>
        <translation>Le jeu de caractères %1 ne contient pas «&#xa0;%2&#xa0;»&#xa0;: le récepteur afficherait «&#xa0;?&#xa0;» à sa place. Modifiez le nom ou choisissez un autre jeu de caractères dans Affichage &gt; Jeu de caractères.</translation>
    </message>
    <message>
        <source>Arabic (Windows-1256)</source>
        <translation>Arabe (Windows-1256)</translation>
    </message>
    <message>
        <source>Baltic (Windows-1257)</source>
        <translation>Balte (Windows-1257)</translation>
    </message>
    <message>
        <source>Central European (Windows-1250)</source>
        <translation>Europe centrale (Windows-1250)</translation>
    </message>
    <message>
        <source>Chinese Simplified (GBK, 936)</source>
        <translation>Chinois simplifié (GBK, 936)</translation>
    </message>
    <message>
        <source>Chinese Traditional (Big5, 950)</source>
        <translation>Chinois traditionnel (Big5, 950)</translation>
    </message>
    <message>
        <source>Cyrillic (Windows-1251)</source>
        <translation>Cyrillique (Windows-1251)</translation>
    </message>
    <message>
        <source>Greek (Windows-1253)</source>
        <translation>Grec (Windows-1253)</translation>
    </message>
    <message>
        <source>Hebrew (Windows-1255)</source>
        <translation>Hébreu (Windows-1255)</translation>
    </message>
    <message>
        <source>Japanese (Shift-JIS, 932)</source>
        <translation>Japonais (Shift-JIS, 932)</translation>
    </message>
    <message>
        <source>Korean (949)</source>
        <translation>Coréen (949)</translation>
    </message>
    <message>
        <source>Thai (Windows-874)</source>
        <translation>Thaï (Windows-874)</translation>
    </message>
    <message>
        <source>Turkish (Windows-1254)</source>
        <translation>Turc (Windows-1254)</translation>
    </message>
    <message>
        <source>Vietnamese (Windows-1258)</source>
        <translation>Vietnamien (Windows-1258)</translation>
    </message>
    <message>
        <source>Western European (Windows-1252)</source>
        <translation>Europe occidentale (Windows-1252)</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>DÉSACTIVÉ</translation>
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
        <translation>UNIVERSEL</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ACTIVÉ</translation>
    </message>
</context>
<context>
    <name>Duplicates</name>
    <message>
        <source>The same service</source>
        <translation>Même service</translation>
    </message>
    <message>
        <source>The same name</source>
        <translation>Même nom</translation>
    </message>
    <message>
        <source>SD and HD versions</source>
        <translation>Versions SD et HD</translation>
    </message>
</context>
<context>
    <name>HistoryMessages</name>
    <message>
        <source>The transfer succeeded, but the receiver&apos;s history could not be kept: %1</source>
        <translation>Le transfert a réussi, mais l&apos;historique du récepteur n&apos;a pas pu être conservé&#xa0;: %1</translation>
    </message>
    <message>
        <source>At its latest download the receiver held %1 TV and %2 radio channels; this upload sends %3 TV and %4 radio channels and replaces them. Upload anyway?</source>
        <translation>Lors de son dernier téléchargement, le récepteur contenait %1 chaînes TV et %2 chaînes radio&#xa0;; cet envoi transmet %3 chaînes TV et %4 chaînes radio et les remplace. Envoyer quand même&#xa0;?</translation>
    </message>
    <message>
        <source>Restore your lists from the upload of %1?</source>
        <translation>Restaurer vos listes à partir de l&apos;envoi du %1&#xa0;?</translation>
    </message>
    <message>
        <source>Delete the download of %1 from the receiver&apos;s history?</source>
        <translation>Supprimer le téléchargement du %1 de l&apos;historique du récepteur&#xa0;?</translation>
    </message>
    <message>
        <source>Delete the upload of %1 from the receiver&apos;s history?</source>
        <translation>Supprimer l&apos;envoi du %1 de l&apos;historique du récepteur&#xa0;?</translation>
    </message>
    <message>
        <source>the download of %1</source>
        <translation>le téléchargement du %1</translation>
    </message>
    <message>
        <source>the upload of %1</source>
        <translation>l&apos;envoi du %1</translation>
    </message>
    <message>
        <source>Cannot read the snapshot &apos;%1&apos;: %2</source>
        <translation>Impossible de lire l&apos;instantané «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>The receiver&apos;s history could not be changed: %1</source>
        <translation>L&apos;historique du récepteur n&apos;a pas pu être modifié&#xa0;: %1</translation>
    </message>
    <message>
        <source>Failed to write &apos;%1&apos;: %2</source>
        <translation>Impossible d&apos;écrire «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>Matched %1 channel; every channel matched.</source>
        <translation>%1 chaîne mise en correspondance&#xa0;; toutes les chaînes correspondent.</translation>
    </message>
    <message>
        <source>Matched %1 channels; every channel matched.</source>
        <translation>%1 chaînes mises en correspondance&#xa0;; toutes les chaînes correspondent.</translation>
    </message>
    <message>
        <source>%1, ... (%2 more)</source>
        <translation>%1, ... (%2 de plus)</translation>
    </message>
    <message>
        <source>Matched %1 channel; %2 not matched: %3.</source>
        <translation>%1 chaîne mise en correspondance&#xa0;; %2 sans correspondance&#xa0;: %3.</translation>
    </message>
    <message>
        <source>Matched %1 channels; %2 not matched: %3.</source>
        <translation>%1 chaînes mises en correspondance&#xa0;; %2 sans correspondance&#xa0;: %3.</translation>
    </message>
    <message>
        <source>%1 channel of the order file is not in this database.</source>
        <translation>%1 chaîne du fichier d&apos;ordre n&apos;est pas dans cette base de données.</translation>
    </message>
    <message>
        <source>%1 channels of the order file are not in this database.</source>
        <translation>%1 chaînes du fichier d&apos;ordre ne sont pas dans cette base de données.</translation>
    </message>
    <message>
        <source>The favourite lists were taken over for the matched channels.</source>
        <translation>Les listes de favoris ont été reprises pour les chaînes mises en correspondance.</translation>
    </message>
    <message>
        <source>%1 favourite entries did not fit: a favourite list holds at most 150 channels.</source>
        <translation>%1 entrées de favoris n&apos;ont pas pu être ajoutées&#xa0;: une liste de favoris contient au plus 150 chaînes.</translation>
    </message>
    <message>
        <source>; duplicate rows collapsed %1</source>
        <translation>&#xa0;; lignes en double fusionnées %1</translation>
    </message>
    <message>
        <source>; circular rows (right as V, left as H) %1</source>
        <translation>&#xa0;; lignes circulaires (droite en V, gauche en H) %1</translation>
    </message>
    <message>
        <source>Imported transponders: %1</source>
        <translation>Transpondeurs importés&#xa0;: %1</translation>
    </message>
    <message>
        <source>the transponder table is full: %1 of %2</source>
        <translation>la table des transpondeurs est pleine&#xa0;: %1 sur %2</translation>
    </message>
    <message>
        <source>%1; %2 transponder no channel uses can be released with Transponder &gt; Remove Unused... or quillon-tool fix IN OUT --release-unused</source>
        <translation>%1&#xa0;; %2 transpondeur qu&apos;aucune chaîne n&apos;utilise peut être libéré avec Transpondeur &gt; Supprimer les inutilisés... ou quillon-tool fix IN OUT --release-unused</translation>
    </message>
    <message>
        <source>%1; %2 transponders no channel uses can be released with Transponder &gt; Remove Unused... or quillon-tool fix IN OUT --release-unused</source>
        <translation>%1&#xa0;; %2 transpondeurs qu&apos;aucune chaîne n&apos;utilise peuvent être libérés avec Transpondeur &gt; Supprimer les inutilisés... ou quillon-tool fix IN OUT --release-unused</translation>
    </message>
    <message>
        <source>added %1, updated %2, unchanged %3, skipped as DVB-S2 or out of range %4, skipped for unknown FEC %5, removed %6, kept because channels use them %7, did not fit %8</source>
        <translation>ajoutés %1, mis à jour %2, inchangés %3, ignorés car DVB-S2 ou hors plage %4, ignorés pour FEC inconnu %5, supprimés %6, conservés car des chaînes les utilisent %7, sans place %8</translation>
    </message>
    <message>
        <source>; unreadable rows skipped %1</source>
        <translation>&#xa0;; lignes illisibles ignorées %1</translation>
    </message>
    <message>
        <source>line %1: the satellite &quot;%2&quot; has no transponder the receiver can use (DVB-S, 1 to 65000 MHz, 1 to 45000 kS/s, a known FEC)</source>
        <translation>ligne %1&#xa0;: le satellite «&#xa0;%2&#xa0;» n&apos;a aucun transpondeur utilisable par le récepteur (DVB-S, 1 à 65000 MHz, 1 à 45000 kS/s, un FEC connu)</translation>
    </message>
    <message>
        <source>%1 channel of the order file is not in this database: %2.</source>
        <translation>%1 chaîne du fichier d&apos;ordre n&apos;est pas dans cette base de données&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1 channels of the order file are not in this database: %2.</source>
        <translation>%1 chaînes du fichier d&apos;ordre ne sont pas dans cette base de données&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Restored your lists: %1 matched, %2 new, %3 gone.</source>
        <translation>Listes restaurées&#xa0;: %1 mises en correspondance, %2 nouvelles, %3 disparues.</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>Quillon shows the new language when it starts again.</source>
        <translation>Quillon affichera la nouvelle langue au prochain démarrage.</translation>
    </message>
</context>
<context>
    <name>ListPrinting</name>
    <message>
        <source>the pages could not be drawn</source>
        <translation>les pages n&apos;ont pas pu être dessinées</translation>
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
        <translation>Nb de TP</translation>
    </message>
    <message>
        <source>Freq</source>
        <translation>Fréq.</translation>
    </message>
    <message>
        <source>Polar</source>
        <translation>Polar.</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Débit symb.</translation>
    </message>
    <message>
        <source>FEC</source>
        <translation>FEC</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Fav Channel Name</source>
        <translation>Nom de la chaîne favorite</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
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
        <translation>Nom du satellite</translation>
    </message>
    <message>
        <source>TP</source>
        <translation>TP</translation>
    </message>
    <message>
        <source>TV Channel List</source>
        <translation>Liste des chaînes TV</translation>
    </message>
    <message>
        <source>Radio Channel List</source>
        <translation>Liste des chaînes radio</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Verrou</translation>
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
        <translation>&amp;Nouveau	Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>&amp;Ouvrir...	Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>&amp;Enregistrer	Ctrl+S</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>&amp;Revert to Backup...</source>
        <translation>Re&amp;venir à la sauvegarde...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>E&amp;xporter...</translation>
    </message>
    <message>
        <source>&amp;Import Channel Order...</source>
        <translation>&amp;Importer l&apos;ordre des chaînes...</translation>
    </message>
    <message>
        <source>&amp;Compare With...</source>
        <translation>&amp;Comparer avec...</translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>Im&amp;primer...	Ctrl+P</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>&amp;Aperçu avant impression</translation>
    </message>
    <message>
        <source>Export P&amp;DF...</source>
        <translation>Exporter en P&amp;DF...</translation>
    </message>
    <message>
        <source>Serial &amp;Transfer...	Ctrl+T</source>
        <translation>&amp;Transfert série...	Ctrl+T</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Annuler	Ctrl+Z</translation>
    </message>
    <message>
        <source>&amp;Redo	Ctrl+Y</source>
        <translation>&amp;Rétablir	Ctrl+Y</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Edit	F2</source>
        <translation>Modifier	F2</translation>
    </message>
    <message>
        <source>Delete	Del</source>
        <translation>Supprimer	Del</translation>
    </message>
    <message>
        <source>Import Transponders...</source>
        <translation>Importer des transpondeurs...</translation>
    </message>
    <message>
        <source>Go to X	Ctrl+G</source>
        <translation>Aller à X	Ctrl+G</translation>
    </message>
    <message>
        <source>Move to X</source>
        <translation>Déplacer vers X</translation>
    </message>
    <message>
        <source>Search Channel Name	Ctrl+F</source>
        <translation>Rechercher un nom de chaîne	Ctrl+F</translation>
    </message>
    <message>
        <source>Sort...</source>
        <translation>Trier...</translation>
    </message>
    <message>
        <source>Move to Top	Alt+Home</source>
        <translation>Déplacer en haut	Alt+Home</translation>
    </message>
    <message>
        <source>Move to Bottom	Alt+End</source>
        <translation>Déplacer en bas	Alt+End</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Verrouiller</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Déverrouiller</translation>
    </message>
    <message>
        <source>Check Database...</source>
        <translation>Vérifier la base de données...</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Barre d&apos;outils</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Barre d&apos;é&amp;tat</translation>
    </message>
    <message>
        <source>&amp;About Tunerdesk</source>
        <translation>À &amp;propos de Tunerdesk</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Satellite</source>
        <translation>&amp;Satellite</translation>
    </message>
    <message>
        <source>&amp;Transponder</source>
        <translation>&amp;Transpondeur</translation>
    </message>
    <message>
        <source>&amp;Channel</source>
        <translation>&amp;Chaîne</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>Créer un nouveau document
Nouveau</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>Ouvrir un document existant
Ouvrir</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>Enregistrer le document actif
Enregistrer</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>Enregistrer le document actif sous un nouveau nom
Enregistrer sous</translation>
    </message>
    <message>
        <source>Export the database as CSV (one list) or JSON (every list)
Export</source>
        <translation>Exporter la base de données en CSV (une liste) ou en JSON (toutes les listes)
Exporter</translation>
    </message>
    <message>
        <source>Load the backup kept by the first save over this file, as a change you can undo
Revert to Backup</source>
        <translation>Charger la sauvegarde créée lors du premier enregistrement sur ce fichier, comme une modification annulable
Revenir à la sauvegarde</translation>
    </message>
    <message>
        <source>Put the channels in the order of a channel list exported as CSV or of another database
Import Channel Order</source>
        <translation>Mettre les chaînes dans l&apos;ordre d&apos;une liste de chaînes exportée en CSV ou d&apos;une autre base de données
Importer l&apos;ordre des chaînes</translation>
    </message>
    <message>
        <source>Print the channel lists
Print</source>
        <translation>Imprimer les listes de chaînes
Imprimer</translation>
    </message>
    <message>
        <source>Show the pages the channel lists print on
Print Preview</source>
        <translation>Afficher les pages sur lesquelles les listes de chaînes s&apos;impriment
Aperçu avant impression</translation>
    </message>
    <message>
        <source>Save the printed channel lists as a PDF file
Export PDF</source>
        <translation>Enregistrer les listes de chaînes imprimées dans un fichier PDF
Exporter en PDF</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Ouvrir ce document</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Quitter l&apos;application&#xa0;; propose d&apos;enregistrer les documents
Quitter</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>Afficher les informations sur le programme, le numéro de version et le copyright
À propos</translation>
    </message>
    <message>
        <source>Undo the last change
Undo</source>
        <translation>Annuler la dernière modification
Annuler</translation>
    </message>
    <message>
        <source>Redo the change undone last
Redo</source>
        <translation>Rétablir la dernière modification annulée
Rétablir</translation>
    </message>
    <message>
        <source>Show or hide the toolbar
Toggle ToolBar</source>
        <translation>Afficher ou masquer la barre d&apos;outils
Barre d&apos;outils</translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle StatusBar</source>
        <translation>Afficher ou masquer la barre d&apos;état
Barre d&apos;état</translation>
    </message>
    <message>
        <source>Create a new Satellite
New Satellite</source>
        <translation>Créer un nouveau satellite
Nouveau satellite</translation>
    </message>
    <message>
        <source>Edit Seleted Satellite
Edit Satellite</source>
        <translation>Modifier le satellite sélectionné
Modifier le satellite</translation>
    </message>
    <message>
        <source>Delete Selected Satellite(s)
Del Satellite</source>
        <translation>Supprimer les satellites sélectionnés
Supprimer les satellites</translation>
    </message>
    <message>
        <source>Update the selected satellite&apos;s transponders from a satellites.xml or .ini transponder list
Import Transponders</source>
        <translation>Mettre à jour les transpondeurs du satellite sélectionné à partir d&apos;une liste de transpondeurs satellites.xml ou .ini
Importer des transpondeurs</translation>
    </message>
    <message>
        <source>Create a new Transponder
New Transponder</source>
        <translation>Créer un nouveau transpondeur
Nouveau transpondeur</translation>
    </message>
    <message>
        <source>Edit Selected Transponder
Edit Transponder</source>
        <translation>Modifier le transpondeur sélectionné
Modifier le transpondeur</translation>
    </message>
    <message>
        <source>Delete Selected Transponder(s)
Del Transponder</source>
        <translation>Supprimer les transpondeurs sélectionnés
Supprimer les transpondeurs</translation>
    </message>
    <message>
        <source>Create a new Channel
New Channel</source>
        <translation>Créer une nouvelle chaîne
Nouvelle chaîne</translation>
    </message>
    <message>
        <source>Edit Selected Channel
Edit Channel</source>
        <translation>Modifier la chaîne sélectionnée
Modifier la chaîne</translation>
    </message>
    <message>
        <source>Del Selected Channel(s)
Del Channel</source>
        <translation>Supprimer les chaînes sélectionnées
Supprimer les chaînes</translation>
    </message>
    <message>
        <source>Go to Channel By Number
Go to Channel</source>
        <translation>Aller à une chaîne par son numéro
Aller à la chaîne</translation>
    </message>
    <message>
        <source>Channel Move to..
 Channel Move</source>
        <translation>Déplacer la chaîne vers...
Déplacer la chaîne</translation>
    </message>
    <message>
        <source>Find Channel By Name
Find Channel By Name
Find Channel By Name
Find Channel By Name</source>
        <translation>Rechercher une chaîne par son nom
Rechercher une chaîne par son nom
Rechercher une chaîne par son nom
Rechercher une chaîne par son nom</translation>
    </message>
    <message>
        <source>Sort the channel list, or the selected channels, by name, satellite or service id
Sort Channels</source>
        <translation>Trier la liste des chaînes, ou les chaînes sélectionnées, par nom, satellite ou ID de service
Trier les chaînes</translation>
    </message>
    <message>
        <source>Move the selected channels to the top of the list
Move to Top</source>
        <translation>Déplacer les chaînes sélectionnées en haut de la liste
Déplacer en haut</translation>
    </message>
    <message>
        <source>Move the selected channels to the bottom of the list
Move to Bottom</source>
        <translation>Déplacer les chaînes sélectionnées en bas de la liste
Déplacer en bas</translation>
    </message>
    <message>
        <source>Set the parental lock of the selected channels
Lock</source>
        <translation>Activer le contrôle parental des chaînes sélectionnées
Verrouiller</translation>
    </message>
    <message>
        <source>Clear the parental lock of the selected channels
Unlock</source>
        <translation>Désactiver le contrôle parental des chaînes sélectionnées
Déverrouiller</translation>
    </message>
    <message>
        <source>Data Exchageing Tool
 Serial Transfer Tool</source>
        <translation>Outil d&apos;échange de données
Transfert série</translation>
    </message>
    <message>
        <source>Check the database and fix what can be fixed safely
Check Database</source>
        <translation>Vérifier la base de données et corriger ce qui peut l&apos;être sans risque
Vérifier la base de données</translation>
    </message>
    <message>
        <source>Show what differs between another database and the open one
Compare With</source>
        <translation>Afficher les différences entre une autre base de données et celle qui est ouverte
Comparer avec</translation>
    </message>
    <message>
        <source>Move Up	Alt+Up</source>
        <translation>Monter d&apos;une ligne	Alt+Up</translation>
    </message>
    <message>
        <source>Move Down	Alt+Down</source>
        <translation>Descendre d&apos;une ligne	Alt+Down</translation>
    </message>
    <message>
        <source>Filter Channels	Ctrl+I</source>
        <translation>Filtrer les chaînes	Ctrl+I</translation>
    </message>
    <message>
        <source>Delete the channels not shown...</source>
        <translation>Supprimer les chaînes non affichées...</translation>
    </message>
    <message>
        <source>Move the selected channels one row up
Move Up</source>
        <translation>Déplacer les chaînes sélectionnées d&apos;une ligne vers le haut
Monter d&apos;une ligne</translation>
    </message>
    <message>
        <source>Move the selected channels one row down
Move Down</source>
        <translation>Déplacer les chaînes sélectionnées d&apos;une ligne vers le bas
Descendre d&apos;une ligne</translation>
    </message>
    <message>
        <source>Filter the channel list by name, satellite, transponder, lock or favourite list
Filter Channels</source>
        <translation>Filtrer la liste des chaînes par nom, satellite, transpondeur, verrouillage ou liste de favoris
Filtrer les chaînes</translation>
    </message>
    <message>
        <source>Delete every channel of the list that the filter hides
Delete Channels Not Shown</source>
        <translation>Supprimer toutes les chaînes de la liste que le filtre masque
Supprimer les chaînes non affichées</translation>
    </message>
    <message>
        <source>&amp;Take From Another Database...</source>
        <translation>&amp;Reprendre d&apos;une autre base de données...</translation>
    </message>
    <message>
        <source>Remove Unused...</source>
        <translation>Supprimer les inutilisés...</translation>
    </message>
    <message>
        <source>Merge Near Duplicates...</source>
        <translation>Fusionner les quasi-doublons...</translation>
    </message>
    <message>
        <source>Find Duplicates...</source>
        <translation>Rechercher les doublons...</translation>
    </message>
    <message>
        <source>Release the transponders no channel uses, of the selected satellite or of all
Remove Unused Transponders</source>
        <translation>Libérer les transpondeurs qu&apos;aucune chaîne n&apos;utilise, du satellite sélectionné ou de tous
Supprimer les transpondeurs inutilisés</translation>
    </message>
    <message>
        <source>Move the channels of transponders with a twin within 2 MHz onto the twin and release them
Merge Near Duplicates</source>
        <translation>Déplacer les chaînes des transpondeurs ayant un jumeau à moins de 2 MHz vers ce jumeau et libérer ces transpondeurs
Fusionner les quasi-doublons</translation>
    </message>
    <message>
        <source>Find channels listed more than once and remove all but one of each
Find Duplicates</source>
        <translation>Rechercher les chaînes présentes plusieurs fois et n&apos;en garder qu&apos;une de chaque
Rechercher les doublons</translation>
    </message>
    <message>
        <source>Take satellites, transponders and channels from another database into the open one
Take From</source>
        <translation>Reprendre des satellites, transpondeurs et chaînes d&apos;une autre base de données dans celle qui est ouverte
Reprendre de</translation>
    </message>
    <message>
        <source>Receiver &amp;History...</source>
        <translation>&amp;Historique du récepteur...</translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>Co&amp;uper	Ctrl+X</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>&amp;Copier	Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>C&amp;oller	Ctrl+V</translation>
    </message>
    <message>
        <source>Move to Transponder...</source>
        <translation>Déplacer vers un transpondeur...</translation>
    </message>
    <message>
        <source>User Guide	F1</source>
        <translation>Guide de l&apos;utilisateur	F1</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>Cut the selected rows of the list, to paste them elsewhere
Cut</source>
        <translation>Couper les lignes sélectionnées de la liste, pour les coller ailleurs
Couper</translation>
    </message>
    <message>
        <source>Copy the selected rows of the list
Copy</source>
        <translation>Copier les lignes sélectionnées de la liste
Copier</translation>
    </message>
    <message>
        <source>Paste the rows cut or copied into the list
Paste</source>
        <translation>Coller dans la liste les lignes coupées ou copiées
Coller</translation>
    </message>
    <message>
        <source>Show the guide to the main tasks
User Guide</source>
        <translation>Afficher le guide des principales tâches
Guide de l&apos;utilisateur</translation>
    </message>
    <message>
        <source>List every key of the menus and lists
Keyboard Shortcuts</source>
        <translation>Lister toutes les touches des menus et des listes
Raccourcis clavier</translation>
    </message>
    <message>
        <source>Put the selected channels on another transponder of a satellite
Move to Transponder</source>
        <translation>Placer les chaînes sélectionnées sur un autre transpondeur d&apos;un satellite
Déplacer vers un transpondeur</translation>
    </message>
    <message>
        <source>Show the databases that went to or came from the receiver
Receiver History</source>
        <translation>Afficher les bases de données envoyées au récepteur ou reçues de celui-ci
Historique du récepteur</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>NO SUPPORT FOR OLD DataBase</source>
        <translation>Les anciennes bases de données ne sont pas prises en charge.</translation>
    </message>
    <message>
        <source>This Satellite don&apos;t delete. %1 have %2 channel(s)</source>
        <translation>Impossible de supprimer ce satellite&#xa0;: %1 a %2 chaîne(s).</translation>
    </message>
    <message>
        <source>%1 channel(s) added to FAV %2; %3 did not fit: a favourite list holds at most 150 channels.</source>
        <translation>%1 chaîne(s) ajoutée(s) à FAV %2&#xa0;; %3 n&apos;ont pas pu être ajoutées&#xa0;: une liste de favoris contient au plus 150 chaînes.</translation>
    </message>
    <message>
        <source>%1 channel(s) already in FAV %2 were skipped.</source>
        <translation>%1 chaîne(s) déjà dans FAV %2 ignorée(s).</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... et %1 de plus</translation>
    </message>
    <message>
        <source>There are only %1 channels in this list.</source>
        <translation>Cette liste ne contient que %1 chaînes.</translation>
    </message>
    <message>
        <source>This Transponder don&apos;t delete. It has %1 channel(s)</source>
        <translation>Impossible de supprimer ce transpondeur&#xa0;: il a %1 chaîne(s).</translation>
    </message>
    <message>
        <source>Delete the %1 channel on %2?</source>
        <translation>Supprimer %1 chaîne de %2&#xa0;?</translation>
    </message>
    <message>
        <source>Delete the %1 channels on %2?</source>
        <translation>Supprimer les %1 chaînes de %2&#xa0;?</translation>
    </message>
    <message>
        <source>There are no channels on %1.</source>
        <translation>Il n&apos;y a aucune chaîne sur %1.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERREUR</translation>
    </message>
    <message>
        <source>WARNNING</source>
        <translation>AVERTISSEMENT</translation>
    </message>
    <message>
        <source>Satellite Momery full.</source>
        <translation>Mémoire des satellites pleine.</translation>
    </message>
    <message>
        <source>Satellite Name Invalid!</source>
        <translation>Nom de satellite invalide&#xa0;!</translation>
    </message>
    <message>
        <source>Select Satellite!</source>
        <translation>Sélectionnez un satellite&#xa0;!</translation>
    </message>
    <message>
        <source>Select Satellite</source>
        <translation>Sélectionnez un satellite</translation>
    </message>
    <message>
        <source>Satellite Error.</source>
        <translation>Erreur de satellite.</translation>
    </message>
    <message>
        <source>Select TP</source>
        <translation>Sélectionnez un transpondeur</translation>
    </message>
    <message>
        <source>Memory Full</source>
        <translation>Mémoire pleine</translation>
    </message>
    <message>
        <source>Invalid Data! Check Frequency</source>
        <translation>Données invalides&#xa0;! Vérifiez la fréquence</translation>
    </message>
    <message>
        <source>Invalid Data! Check SymbolRate</source>
        <translation>Données invalides&#xa0;! Vérifiez le débit symbole</translation>
    </message>
    <message>
        <source>Invalid Data! Check FEC</source>
        <translation>Données invalides&#xa0;! Vérifiez le FEC</translation>
    </message>
    <message>
        <source>Select Tp &amp; Satellite First!</source>
        <translation>Sélectionnez d&apos;abord un transpondeur et un satellite&#xa0;!</translation>
    </message>
    <message>
        <source>Sorry!, Channel Overflow</source>
        <translation>Désolé, nombre maximal de chaînes atteint&#xa0;!</translation>
    </message>
    <message>
        <source>Check Video PID!!</source>
        <translation>Vérifiez le PID vidéo&#xa0;!</translation>
    </message>
    <message>
        <source>Check Audio PID!!</source>
        <translation>Vérifiez le PID audio&#xa0;!</translation>
    </message>
    <message>
        <source>Check PCR PID!!</source>
        <translation>Vérifiez le PID PCR&#xa0;!</translation>
    </message>
    <message>
        <source>ServiceName Invalid</source>
        <translation>Nom de service invalide</translation>
    </message>
    <message>
        <source>Select Channel!</source>
        <translation>Sélectionnez une chaîne&#xa0;!</translation>
    </message>
    <message>
        <source>No Channel!</source>
        <translation>Aucune chaîne&#xa0;!</translation>
    </message>
    <message>
        <source>Not Found</source>
        <translation>Introuvable</translation>
    </message>
    <message>
        <source>Search continued from the top of the list.</source>
        <translation>Recherche reprise depuis le haut de la liste.</translation>
    </message>
    <message>
        <source>Search continued from the bottom of the list.</source>
        <translation>Recherche reprise depuis le bas de la liste.</translation>
    </message>
    <message>
        <source>Delete the %1 channel of the %2 that the filter hides?</source>
        <translation>Supprimer %1 chaîne de «&#xa0;%2&#xa0;» masquée par le filtre&#xa0;?</translation>
    </message>
    <message>
        <source>Delete the %1 channels of the %2 that the filter hides?</source>
        <translation>Supprimer les %1 chaînes de «&#xa0;%2&#xa0;» masquées par le filtre&#xa0;?</translation>
    </message>
    <message>
        <source>The filter hides no channel.</source>
        <translation>Le filtre ne masque aucune chaîne.</translation>
    </message>
    <message>
        <source>The new channel is not shown: the filter hides it.</source>
        <translation>La nouvelle chaîne n&apos;est pas affichée&#xa0;: le filtre la masque.</translation>
    </message>
    <message>
        <source>Channels are moved with Cut (Ctrl+X), then Paste (Ctrl+V) on the row they go before.</source>
        <translation>Pour déplacer des chaînes, utilisez Couper (Ctrl+X), puis Coller (Ctrl+V) sur la ligne devant laquelle elles doivent aller.</translation>
    </message>
    <message>
        <source>Deleted %1 channel. Ctrl+Z takes it back.</source>
        <translation>%1 chaîne supprimée. Ctrl+Z pour annuler.</translation>
    </message>
    <message>
        <source>Deleted %1 channels. Ctrl+Z takes it back.</source>
        <translation>%1 chaînes supprimées. Ctrl+Z pour annuler.</translation>
    </message>
    <message>
        <source>Deleted %1 favourite. Ctrl+Z takes it back.</source>
        <translation>%1 favori supprimé. Ctrl+Z pour annuler.</translation>
    </message>
    <message>
        <source>Deleted %1 favourites. Ctrl+Z takes it back.</source>
        <translation>%1 favoris supprimés. Ctrl+Z pour annuler.</translation>
    </message>
    <message>
        <source>Deleted %1 satellite. Ctrl+Z takes it back.</source>
        <translation>%1 satellite supprimé. Ctrl+Z pour annuler.</translation>
    </message>
    <message>
        <source>Deleted %1 satellites. Ctrl+Z takes it back.</source>
        <translation>%1 satellites supprimés. Ctrl+Z pour annuler.</translation>
    </message>
    <message>
        <source>Deleted %1 transponder. Ctrl+Z takes it back.</source>
        <translation>%1 transpondeur supprimé. Ctrl+Z pour annuler.</translation>
    </message>
    <message>
        <source>Deleted %1 transponders. Ctrl+Z takes it back.</source>
        <translation>%1 transpondeurs supprimés. Ctrl+Z pour annuler.</translation>
    </message>
    <message>
        <source>No transponder is unused: every one carries a channel.</source>
        <translation>Aucun transpondeur n&apos;est inutilisé&#xa0;: chacun porte une chaîne.</translation>
    </message>
    <message>
        <source>No transponder has a twin of the same polarisation within 2 MHz listed before it.</source>
        <translation>Aucun transpondeur n&apos;a de jumeau de même polarisation à moins de 2 MHz référencé avant lui.</translation>
    </message>
    <message>
        <source>Release the %1 transponder that no channel uses?</source>
        <translation>Libérer %1 transpondeur qu&apos;aucune chaîne n&apos;utilise&#xa0;?</translation>
    </message>
    <message>
        <source>Release the %1 transponders that no channel uses?</source>
        <translation>Libérer les %1 transpondeurs qu&apos;aucune chaîne n&apos;utilise&#xa0;?</translation>
    </message>
    <message>
        <source>Merge the %1 transponder that has a twin of the same polarisation within 2 MHz into the twin listed first? Its channels move there.</source>
        <translation>Fusionner %1 transpondeur qui a un jumeau de même polarisation à moins de 2 MHz avec le jumeau référencé en premier&#xa0;? Ses chaînes y sont déplacées.</translation>
    </message>
    <message>
        <source>Merge the %1 transponders that have a twin of the same polarisation within 2 MHz into the twin listed first? Their channels move there.</source>
        <translation>Fusionner les %1 transpondeurs qui ont un jumeau de même polarisation à moins de 2 MHz avec le jumeau référencé en premier&#xa0;? Leurs chaînes y sont déplacées.</translation>
    </message>
    <message>
        <source>No satellite lists a transponder to move the channels to.</source>
        <translation>Aucun satellite ne contient de transpondeur vers lequel déplacer les chaînes.</translation>
    </message>
</context>
<context>
    <name>Print</name>
    <message>
        <source>No.</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satellite</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transpondeur</translation>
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
        <translation>Ajout de satellite</translation>
    </message>
    <message>
        <source>Edit Satellite</source>
        <translation>Modification de satellite</translation>
    </message>
    <message>
        <source>Delete Satellite</source>
        <translation>Suppression de satellite</translation>
    </message>
    <message>
        <source>Delete Satellites</source>
        <translation>Suppression de satellites</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Ajout de transpondeur</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>Modification de transpondeur</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>Suppression de transpondeur</translation>
    </message>
    <message>
        <source>Delete Transponders</source>
        <translation>Suppression de transpondeurs</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>Ajout de chaîne</translation>
    </message>
    <message>
        <source>Edit Channel</source>
        <translation>Modification de chaîne</translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation>Suppression de chaîne</translation>
    </message>
    <message>
        <source>Delete Channels</source>
        <translation>Suppression de chaînes</translation>
    </message>
    <message>
        <source>Move Channel</source>
        <translation>Déplacement de chaîne</translation>
    </message>
    <message>
        <source>Move Channels</source>
        <translation>Déplacement de chaînes</translation>
    </message>
    <message>
        <source>Add Favourite</source>
        <translation>Ajout de favori</translation>
    </message>
    <message>
        <source>Add Favourites</source>
        <translation>Ajout de favoris</translation>
    </message>
    <message>
        <source>Remove Favourite</source>
        <translation>Retrait de favori</translation>
    </message>
    <message>
        <source>Remove Favourites</source>
        <translation>Retrait de favoris</translation>
    </message>
    <message>
        <source>Move Favourite</source>
        <translation>Déplacement de favori</translation>
    </message>
    <message>
        <source>Move Favourites</source>
        <translation>Déplacement de favoris</translation>
    </message>
    <message>
        <source>Move Satellite</source>
        <translation>Déplacement de satellite</translation>
    </message>
    <message>
        <source>Move Satellites</source>
        <translation>Déplacement de satellites</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Téléchargement</translation>
    </message>
    <message>
        <source>Revert to Backup</source>
        <translation>Retour à la sauvegarde</translation>
    </message>
    <message>
        <source>Fix Database</source>
        <translation>Correction de la base de données</translation>
    </message>
    <message>
        <source>Sort Channels</source>
        <translation>Tri des chaînes</translation>
    </message>
    <message>
        <source>Import Channel Order</source>
        <translation>Import de l&apos;ordre des chaînes</translation>
    </message>
    <message>
        <source>Import Transponders</source>
        <translation>Import de transpondeurs</translation>
    </message>
    <message>
        <source>Lock Channel</source>
        <translation>Verrouillage de chaîne</translation>
    </message>
    <message>
        <source>Lock Channels</source>
        <translation>Verrouillage de chaînes</translation>
    </message>
    <message>
        <source>Unlock Channel</source>
        <translation>Déverrouillage de chaîne</translation>
    </message>
    <message>
        <source>Unlock Channels</source>
        <translation>Déverrouillage de chaînes</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modification</translation>
    </message>
    <message>
        <source>Delete Channels Not Shown</source>
        <translation>Suppression des chaînes non affichées</translation>
    </message>
    <message>
        <source>Remove Unused Transponders</source>
        <translation>Suppression des transpondeurs inutilisés</translation>
    </message>
    <message>
        <source>Merge Near-Duplicate Transponders</source>
        <translation>Fusion des transpondeurs quasi en double</translation>
    </message>
    <message>
        <source>Remove Duplicates</source>
        <translation>Suppression des doublons</translation>
    </message>
    <message>
        <source>Take Channels</source>
        <translation>Reprise de chaînes</translation>
    </message>
    <message>
        <source>Move Channel to Transponder</source>
        <translation>Déplacement de chaîne vers un transpondeur</translation>
    </message>
    <message>
        <source>Move Channels to Transponder</source>
        <translation>Déplacement de chaînes vers un transpondeur</translation>
    </message>
    <message>
        <source>Restore My Lists</source>
        <translation>Restauration de mes listes</translation>
    </message>
</context>
<context>
    <name>Take</name>
    <message>
        <source>the name of satellite &apos;%1&apos; has a character the code page %2 cannot hold: %3</source>
        <translation>le nom du satellite «&#xa0;%1&#xa0;» contient un caractère que la page de codes %2 ne peut pas représenter&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1 satellites to add, %2 places left in the satellite list</source>
        <translation>%1 satellites à ajouter, %2 places restantes dans la liste des satellites</translation>
    </message>
    <message>
        <source>%1 transponders to add, %2 places left in the transponder table</source>
        <translation>%1 transpondeurs à ajouter, %2 places restantes dans la table des transpondeurs</translation>
    </message>
    <message>
        <source>%1 transponders to add to &apos;%2&apos;, %3 places left in its list</source>
        <translation>%1 transpondeurs à ajouter à «&#xa0;%2&#xa0;», %3 places restantes dans sa liste</translation>
    </message>
    <message>
        <source>%1 channels chosen, %2 places left in the TV list</source>
        <translation>%1 chaînes choisies, %2 places restantes dans la liste TV</translation>
    </message>
    <message>
        <source>%1 channels chosen, %2 places left in the radio list</source>
        <translation>%1 chaînes choisies, %2 places restantes dans la liste radio</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: %2 channels, %3 transponders added, the satellite added</source>
        <translation>«&#xa0;%1&#xa0;»&#xa0;: %2 chaînes, %3 transpondeurs ajoutés, satellite ajouté</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: %2 channels, %3 transponders added</source>
        <translation>«&#xa0;%1&#xa0;»&#xa0;: %2 chaînes, %3 transpondeurs ajoutés</translation>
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
        <translation>intégré</translation>
    </message>
    <message>
        <source>serial</source>
        <translation>série</translation>
    </message>
    <message>
        <source>SEND SATELLITE DATA...</source>
        <translation>ENVOI DES DONNÉES SATELLITES...</translation>
    </message>
    <message>
        <source>SEND TPINFO DATA...</source>
        <translation>ENVOI DES DONNÉES TRANSPONDEURS...</translation>
    </message>
    <message>
        <source>SEND CHANNEL LIST DATA...</source>
        <translation>ENVOI DE LA LISTE DES CHAÎNES...</translation>
    </message>
    <message>
        <source>SEND TV CHANNEL DATA...</source>
        <translation>ENVOI DES CHAÎNES TV...</translation>
    </message>
    <message>
        <source>SEND RADIO CHANNEL DATA...</source>
        <translation>ENVOI DES CHAÎNES RADIO...</translation>
    </message>
    <message>
        <source>SEND FAVOITE LIST...</source>
        <translation>ENVOI DE LA LISTE DE FAVORIS...</translation>
    </message>
    <message>
        <source>SATELLITE DATA...</source>
        <translation>DONNÉES SATELLITES...</translation>
    </message>
    <message>
        <source>TRANSPONDER DATA...</source>
        <translation>DONNÉES TRANSPONDEURS...</translation>
    </message>
    <message>
        <source>CHANNEL LIST DATA...</source>
        <translation>LISTE DES CHAÎNES...</translation>
    </message>
    <message>
        <source>TV CHANNEL...</source>
        <translation>CHAÎNES TV...</translation>
    </message>
    <message>
        <source>RADIO CHANNEL...</source>
        <translation>CHAÎNES RADIO...</translation>
    </message>
    <message>
        <source>FAVLITE LIST...</source>
        <translation>LISTE DE FAVORIS...</translation>
    </message>
    <message>
        <source>satellites</source>
        <translation>satellites</translation>
    </message>
    <message>
        <source>transponders</source>
        <translation>transpondeurs</translation>
    </message>
    <message>
        <source>channel order lists</source>
        <translation>listes d&apos;ordre des chaînes</translation>
    </message>
    <message>
        <source>TV channels</source>
        <translation>chaînes TV</translation>
    </message>
    <message>
        <source>radio channels</source>
        <translation>chaînes radio</translation>
    </message>
    <message>
        <source>favourites</source>
        <translation>favoris</translation>
    </message>
    <message>
        <source>Serial Connection</source>
        <translation>Connexion série</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>PC -&gt; SetTopBox</source>
        <translation>PC -&gt; Récepteur</translation>
    </message>
    <message>
        <source>SetTopBox -&gt; PC</source>
        <translation>Récepteur -&gt; PC</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <source>DisConnect</source>
        <translation>Déconnecter</translation>
    </message>
    <message>
        <source>Data Transfer</source>
        <translation>Transfert de données</translation>
    </message>
    <message>
        <source>Serial Port</source>
        <translation>Port série</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>Reading the receiver&apos;s database back to verify...</source>
        <translation>Relecture de la base de données du récepteur pour vérification...</translation>
    </message>
    <message>
        <source>Reading the database a second time to verify...</source>
        <translation>Seconde lecture de la base de données pour vérification...</translation>
    </message>
    <message>
        <source>Verified: the receiver holds what was sent.</source>
        <translation>Vérifié&#xa0;: le récepteur contient ce qui a été envoyé.</translation>
    </message>
    <message>
        <source>Verify failed: the receiver&apos;s %1 differ from what was sent.</source>
        <translation>Échec de la vérification&#xa0;: les %1 du récepteur diffèrent de ce qui a été envoyé.</translation>
    </message>
    <message>
        <source>Verified: both reads agree.</source>
        <translation>Vérifié&#xa0;: les deux lectures concordent.</translation>
    </message>
    <message>
        <source>Verify failed: the two reads differ in the %1; nothing was taken over.</source>
        <translation>Échec de la vérification&#xa0;: les deux lectures diffèrent pour les %1&#xa0;; rien n&apos;a été repris.</translation>
    </message>
    <message>
        <source>Not verified: the line went away.</source>
        <translation>Non vérifié&#xa0;: la liaison a été interrompue.</translation>
    </message>
    <message>
        <source>Download complete: %1 TV, %2 radio (verified)</source>
        <translation>Téléchargement terminé&#xa0;: %1 TV, %2 radio (vérifié)</translation>
    </message>
    <message>
        <source>Download complete: %1 TV, %2 radio (not verified)</source>
        <translation>Téléchargement terminé&#xa0;: %1 TV, %2 radio (non vérifié)</translation>
    </message>
    <message>
        <source>Upload complete (verified)</source>
        <translation>Envoi terminé (vérifié)</translation>
    </message>
    <message>
        <source>Upload complete (not verified)</source>
        <translation>Envoi terminé (non vérifié)</translation>
    </message>
    <message>
        <source>The receiver stopped answering during the %1 (block %2 of %3); the open database was not changed.</source>
        <translation>Le récepteur a cessé de répondre pendant le transfert des %1 (bloc %2 sur %3)&#xa0;; la base de données ouverte n&apos;a pas été modifiée.</translation>
    </message>
    <message>
        <source>The line to the receiver went away during the %1 (block %2 of %3); the open database was not changed.</source>
        <translation>La liaison avec le récepteur a été interrompue pendant le transfert des %1 (bloc %2 sur %3)&#xa0;; la base de données ouverte n&apos;a pas été modifiée.</translation>
    </message>
    <message>
        <source>The download was stopped during the %1 (block %2 of %3); the open database was not changed.</source>
        <translation>Le téléchargement a été arrêté pendant le transfert des %1 (bloc %2 sur %3)&#xa0;; la base de données ouverte n&apos;a pas été modifiée.</translation>
    </message>
    <message>
        <source>The receiver stopped answering during the %1 (block %2 of %3); its database may be incomplete: upload again.</source>
        <translation>Le récepteur a cessé de répondre pendant le transfert des %1 (bloc %2 sur %3)&#xa0;; sa base de données est peut-être incomplète&#xa0;: renvoyez-la.</translation>
    </message>
    <message>
        <source>The line to the receiver went away during the %1 (block %2 of %3); its database may be incomplete: upload again.</source>
        <translation>La liaison avec le récepteur a été interrompue pendant le transfert des %1 (bloc %2 sur %3)&#xa0;; sa base de données est peut-être incomplète&#xa0;: renvoyez-la.</translation>
    </message>
    <message>
        <source>The upload was stopped during the %1 (block %2 of %3); the receiver&apos;s database may be incomplete.</source>
        <translation>L&apos;envoi a été arrêté pendant le transfert des %1 (bloc %2 sur %3)&#xa0;; la base de données du récepteur est peut-être incomplète.</translation>
    </message>
    <message>
        <source>The receiver did not answer; nothing was transferred and the open database was not changed.</source>
        <translation>Le récepteur n&apos;a pas répondu&#xa0;; rien n&apos;a été transféré et la base de données ouverte n&apos;a pas été modifiée.</translation>
    </message>
    <message>
        <source>The line to the receiver went away before it answered; the open database was not changed.</source>
        <translation>La liaison avec le récepteur a été interrompue avant qu&apos;il ne réponde&#xa0;; la base de données ouverte n&apos;a pas été modifiée.</translation>
    </message>
    <message>
        <source>The transfer was stopped before the receiver answered; the open database was not changed.</source>
        <translation>Le transfert a été arrêté avant que le récepteur ne réponde&#xa0;; la base de données ouverte n&apos;a pas été modifiée.</translation>
    </message>
    <message>
        <source>channel records</source>
        <translation>enregistrements de chaînes</translation>
    </message>
    <message>
        <source>radio channel records</source>
        <translation>enregistrements de chaînes radio</translation>
    </message>
    <message>
        <source>favourite lists</source>
        <translation>listes de favoris</translation>
    </message>
    <message>
        <source>%1 of the check&apos;s read</source>
        <translation>%1 de la lecture de contrôle</translation>
    </message>
    <message>
        <source>Waiting for the receiver... %1 s</source>
        <translation>Attente du récepteur... %1 s</translation>
    </message>
    <message>
        <source>The receiver has not answered for %1 seconds. Keep waiting, or stop the transfer?</source>
        <translation>Le récepteur ne répond plus depuis %1 secondes. Continuer à attendre ou arrêter le transfert&#xa0;?</translation>
    </message>
    <message>
        <source>Keep Waiting</source>
        <translation>Continuer à attendre</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>%1 restant</translation>
    </message>
    <message>
        <source>%1 cannot be opened: permission denied. Members of the group &apos;%2&apos; may use it (sudo adduser $USER %2, then log in again).</source>
        <translation>Impossible d&apos;ouvrir %1&#xa0;: permission refusée. Les membres du groupe «&#xa0;%2&#xa0;» peuvent l&apos;utiliser (sudo adduser $USER %2, puis reconnectez-vous).</translation>
    </message>
    <message>
        <source>%1 cannot be opened: permission denied.</source>
        <translation>Impossible d&apos;ouvrir %1&#xa0;: permission refusée.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: missing, busy, or not a serial device.</source>
        <translation>Impossible d&apos;ouvrir %1&#xa0;: absent, occupé ou pas un périphérique série.</translation>
    </message>
</context>
<context>
    <name>quillon::CLineupView</name>
    <message>
        <source>FAV %1 Channel List</source>
        <translation>Liste des chaînes FAV %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Annuler&#xa0;: %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Rétablir&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 TV, %2 radio, %3 selected</source>
        <translation>%1 TV, %2 radio, sélection&#xa0;: %3</translation>
    </message>
    <message>
        <source>shown %1 of %2</source>
        <translation>affichées&#xa0;: %1 sur %2</translation>
    </message>
    <message>
        <source>1 channel</source>
        <translation>1 chaîne</translation>
    </message>
    <message>
        <source>%1 channels</source>
        <translation>%1 chaînes</translation>
    </message>
    <message>
        <source>FAV %1 : %2</source>
        <translation>FAV %1 : %2</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annuler&#xa0;: %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rétablir&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>quillon::CheckDatabaseDialog</name>
    <message>
        <source>can be fixed</source>
        <translation>corrigeable</translation>
    </message>
    <message>
        <source>to fix by hand</source>
        <translation>à corriger à la main</translation>
    </message>
    <message>
        <source>information</source>
        <translation>information</translation>
    </message>
    <message>
        <source>Check Database</source>
        <translation>Vérifier la base de données</translation>
    </message>
    <message>
        <source>Fix</source>
        <translation>Corriger</translation>
    </message>
    <message>
        <source>%1 (%2, %3)</source>
        <translation>%1 (%2, %3)</translation>
    </message>
    <message>
        <source>No findings: the database is consistent.</source>
        <translation>Aucun constat&#xa0;: la base de données est cohérente.</translation>
    </message>
    <message>
        <source>%1 findings, %2 of them can be fixed. Double-click a finding to select its row.</source>
        <translation>%1 constats, dont %2 corrigeables. Double-cliquez sur un constat pour sélectionner sa ligne.</translation>
    </message>
    <message>
        <source>1 change made.</source>
        <translation>1 modification effectuée.</translation>
    </message>
    <message>
        <source>%1 changes made.</source>
        <translation>%1 modifications effectuées.</translation>
    </message>
    <message>
        <source>Move to Transponder...</source>
        <translation>Déplacer vers un transpondeur...</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Enregistrer sous...</translation>
    </message>
    <message>
        <source>Save the list of changes as a text file</source>
        <translation>Enregistrer la liste des modifications dans un fichier texte</translation>
    </message>
    <message>
        <source>Save Changes As</source>
        <translation>Enregistrer les modifications sous</translation>
    </message>
    <message>
        <source>Text Files (*.txt)</source>
        <translation>Fichiers texte (*.txt)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>database changes</source>
        <translation>modifications de la base de données</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d&apos;écrire %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>quillon::CompareWindow</name>
    <message>
        <source>Added</source>
        <translation>Ajouté</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Supprimé</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Modifié</translation>
    </message>
    <message>
        <source>Moved</source>
        <translation>Déplacé</translation>
    </message>
    <message>
        <source>Renamed</source>
        <translation>Renommé</translation>
    </message>
    <message>
        <source>Compare With %1</source>
        <translation>Comparaison avec %1</translation>
    </message>
    <message>
        <source>Compare Again</source>
        <translation>Comparer à nouveau</translation>
    </message>
    <message>
        <source>Satellites</source>
        <translation>Satellites</translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation>Transpondeurs</translation>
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
        <translation>Favoris</translation>
    </message>
    <message>
        <source>No differences between %1 and the open database.</source>
        <translation>Aucune différence entre %1 et la base de données ouverte.</translation>
    </message>
    <message>
        <source>%1 differences from %2 to the open database. Double-click a row to select it in the main window.</source>
        <translation>%1 différences entre %2 et la base de données ouverte. Double-cliquez sur une ligne pour la sélectionner dans la fenêtre principale.</translation>
    </message>
    <message>
        <source>Not in the open database.</source>
        <translation>Absent de la base de données ouverte.</translation>
    </message>
    <message>
        <source>No longer in the open database; Compare Again shows it as it is now.</source>
        <translation>N&apos;est plus dans la base de données ouverte&#xa0;; «&#xa0;Comparer à nouveau&#xa0;» l&apos;affiche tel qu&apos;il est maintenant.</translation>
    </message>
    <message>
        <source>Take These Into the Open Database</source>
        <translation>Reprendre ces éléments dans la base de données ouverte</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos;</source>
        <comment>a favourite list&apos;s number and name</comment>
        <translation>%1 « %2 »</translation>
    </message>
</context>
<context>
    <name>quillon::FilterBar</name>
    <message>
        <source>Filter (Ctrl+I)</source>
        <translation>Filtrer (Ctrl+I)</translation>
    </message>
    <message>
        <source>All satellites</source>
        <translation>Tous les satellites</translation>
    </message>
    <message>
        <source>All TPs</source>
        <translation>Tous les TP</translation>
    </message>
    <message>
        <source>Any CAS</source>
        <translation>Cryptées ou en clair</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>Cryptées</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>En clair</translation>
    </message>
    <message>
        <source>Any lock</source>
        <translation>Verrouillées ou non</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Verrouillées</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Non verrouillées</translation>
    </message>
    <message>
        <source>Any FAV</source>
        <translation>Avec ou sans FAV</translation>
    </message>
    <message>
        <source>In no FAV</source>
        <translation>Dans aucun FAV</translation>
    </message>
    <message>
        <source>In FAV %1</source>
        <translation>Dans FAV %1</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Clear the filter</source>
        <translation>Effacer le filtre</translation>
    </message>
</context>
<context>
    <name>quillon::FindDuplicatesDialog</name>
    <message>
        <source>Find Duplicates</source>
        <translation>Rechercher les doublons</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numéro</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Tuning</source>
        <translation>Paramètres de réception</translation>
    </message>
    <message>
        <source>Favourite lists</source>
        <translation>Listes de favoris</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Verrou</translation>
    </message>
    <message>
        <source>Remove Duplicates</source>
        <translation>Supprimer les doublons</translation>
    </message>
    <message>
        <source>%1, %2: %3 channels</source>
        <translation>%1, %2&#xa0;: %3 chaînes</translation>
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
        <translation>Verrouillée</translation>
    </message>
    <message>
        <source>Ticked: the channel to keep</source>
        <translation>Cochée&#xa0;: la chaîne à conserver</translation>
    </message>
    <message>
        <source>No duplicates found.</source>
        <translation>Aucun doublon trouvé.</translation>
    </message>
    <message>
        <source>%1 groups. In each, the ticked channel stays and takes the favourite lists and the lock of the others. Tick the groups to clean up.</source>
        <translation>%1 groupes. Dans chacun, la chaîne cochée reste et reprend les listes de favoris et le verrou des autres. Cochez les groupes à nettoyer.</translation>
    </message>
    <message>
        <source>1 channel removed.</source>
        <translation>1 chaîne supprimée.</translation>
    </message>
    <message>
        <source>%1 channels removed.</source>
        <translation>%1 chaînes supprimées.</translation>
    </message>
</context>
<context>
    <name>quillon::GuideWindow</name>
    <message>
        <source>User Guide</source>
        <translation>Guide de l&apos;utilisateur</translation>
    </message>
</context>
<context>
    <name>quillon::ReceiverHistoryWindow</name>
    <message>
        <source>Upload</source>
        <translation>Envoi</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Téléchargement</translation>
    </message>
    <message>
        <source>Receiver History</source>
        <translation>Historique du récepteur</translation>
    </message>
    <message>
        <source>Date and Time</source>
        <translation>Date et heure</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Sens</translation>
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
        <translation>Vérifié</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Conservé</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Comparer</translation>
    </message>
    <message>
        <source>Restore My Lists From It</source>
        <translation>Restaurer mes listes à partir de celui-ci</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Export as .cdb...</source>
        <translation>Exporter en .cdb...</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Conserver</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>quillon::RestoreListsDialog</name>
    <message>
        <source>TV %1: %2</source>
        <translation>TV %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Radio %1: %2</source>
        <translation>Radio %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Restore My Lists</source>
        <translation>Restaurer mes listes</translation>
    </message>
    <message>
        <source>&amp;Favourite lists, with their names</source>
        <translation>&amp;Listes de favoris, avec leurs noms</translation>
    </message>
    <message>
        <source>&amp;Locks</source>
        <translation>&amp;Verrous</translation>
    </message>
    <message>
        <source>Channel &amp;names (the broadcaster may have renamed a channel on purpose)</source>
        <translation>&amp;Noms des chaînes (le diffuseur a pu renommer une chaîne volontairement)</translation>
    </message>
    <message>
        <source>&amp;Satellites&apos; order and antenna settings (after a reset to factory settings)</source>
        <translation>Ordre des &amp;satellites et réglages d&apos;antenne (après une réinitialisation aux paramètres d&apos;usine)</translation>
    </message>
    <message>
        <source>At the end of their list</source>
        <translation>À la fin de leur liste</translation>
    </message>
    <message>
        <source>At the top of their list</source>
        <translation>En haut de leur liste</translation>
    </message>
    <message>
        <source>Delete them</source>
        <translation>Les supprimer</translation>
    </message>
    <message>
        <source>%1  now  %2</source>
        <translation>%1  désormais  %2</translation>
    </message>
    <message>
        <source>%1 channels matched, %2 new, %3 gone, %4 renamed.</source>
        <translation>%1 chaînes mises en correspondance, %2 nouvelles, %3 disparues, %4 renommées.</translation>
    </message>
    <message>
        <source>Matched (%1)</source>
        <translation>Mises en correspondance (%1)</translation>
    </message>
    <message>
        <source>New (%1)</source>
        <translation>Nouvelles (%1)</translation>
    </message>
    <message>
        <source>Gone (%1)</source>
        <translation>Disparues (%1)</translation>
    </message>
    <message>
        <source>Renamed (%1)</source>
        <translation>Renommées (%1)</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Appliquer</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Source&#xa0;:</translation>
    </message>
    <message>
        <source>New &amp;channels:</source>
        <translation>Nouvelles &amp;chaînes&#xa0;:</translation>
    </message>
</context>
<context>
    <name>quillon::ShortcutsWindow</name>
    <message>
        <source>Satellite list</source>
        <translation>Liste des satellites</translation>
    </message>
    <message>
        <source>Transponder list</source>
        <translation>Liste des transpondeurs</translation>
    </message>
    <message>
        <source>Channel list</source>
        <translation>Liste des chaînes</translation>
    </message>
    <message>
        <source>Favourite list</source>
        <translation>Liste de favoris</translation>
    </message>
    <message>
        <source>Main window</source>
        <translation>Fenêtre principale</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>Search keys and commands</source>
        <translation>Rechercher des touches et des commandes</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Touche</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Commande</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Où</translation>
    </message>
</context>
<context>
    <name>quillon::SortDialog</name>
    <message>
        <source>Sort Channels</source>
        <translation>Trier les chaînes</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Satellite, then frequency, then name</source>
        <translation>Satellite, puis fréquence, puis nom</translation>
    </message>
    <message>
        <source>Service ID</source>
        <translation>ID de service</translation>
    </message>
    <message>
        <source>The whole list</source>
        <translation>Toute la liste</translation>
    </message>
    <message>
        <source>Only the selected channels, within their places</source>
        <translation>Uniquement les chaînes sélectionnées, à leurs places</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Décroissant</translation>
    </message>
    <message>
        <source>Sort by:</source>
        <translation>Trier par&#xa0;:</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Trier</translation>
    </message>
</context>
<context>
    <name>quillon::TakeWindow</name>
    <message>
        <source>Take From %1</source>
        <translation>Reprendre de %1</translation>
    </message>
    <message>
        <source>The satellites of %1 with their transponders and channels. Tick what to take into the open database; what it has already is greyed.</source>
        <translation>Les satellites de %1 avec leurs transpondeurs et leurs chaînes. Cochez ce qu&apos;il faut reprendre dans la base de données ouverte&#xa0;; ce qu&apos;elle contient déjà est grisé.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Tuning or service</source>
        <translation>Paramètres de réception ou service</translation>
    </message>
    <message>
        <source>Open database</source>
        <translation>Base de données ouverte</translation>
    </message>
    <message>
        <source>Take</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>in the open database</source>
        <translation>dans la base de données ouverte</translation>
    </message>
    <message>
        <source>new</source>
        <translation>nouveau</translation>
    </message>
    <message>
        <source>TV, service %1</source>
        <translation>TV, service %1</translation>
    </message>
    <message>
        <source>Radio, service %1</source>
        <translation>Radio, service %1</translation>
    </message>
    <message>
        <source>Taking adds %1 satellites, %2 transponders, %3 TV and %4 radio channels.</source>
        <translation>La reprise ajoute %1 satellites, %2 transpondeurs, %3 chaînes TV et %4 chaînes radio.</translation>
    </message>
    <message>
        <source>This does not fit into the open database:
%1</source>
        <translation>Cela ne tient pas dans la base de données ouverte&#xa0;:
%1</translation>
    </message>
    <message>
        <source>The open database has all of these already.</source>
        <translation>La base de données ouverte contient déjà tous ces éléments.</translation>
    </message>
    <message>
        <source>Taken: %1 satellites, %2 transponders, %3 TV and %4 radio channels.</source>
        <translation>Repris&#xa0;: %1 satellites, %2 transpondeurs, %3 chaînes TV et %4 chaînes radio.</translation>
    </message>
</context>
<context>
    <name>quillon::TransponderChoiceDialog</name>
    <message>
        <source>Move to Transponder</source>
        <translation>Déplacer vers un transpondeur</translation>
    </message>
    <message>
        <source>Move the selected channel to this transponder:</source>
        <translation>Déplacer la chaîne sélectionnée vers ce transpondeur&#xa0;:</translation>
    </message>
    <message>
        <source>Move the %1 selected channels to this transponder:</source>
        <translation>Déplacer les %1 chaînes sélectionnées vers ce transpondeur&#xa0;:</translation>
    </message>
    <message>
        <source>Satellite:</source>
        <translation>Satellite&#xa0;:</translation>
    </message>
    <message>
        <source>Transponder:</source>
        <translation>Transpondeur&#xa0;:</translation>
    </message>
</context>
<context>
    <name>quillon::TransponderImportDialog</name>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>Inchangé</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Keep: a channel uses it</source>
        <translation>Conserver&#xa0;: une chaîne l&apos;utilise</translation>
    </message>
    <message>
        <source>Keep: %1 channels use it</source>
        <translation>Conserver&#xa0;: %1 chaînes l&apos;utilisent</translation>
    </message>
    <message>
        <source>Skip: duplicate</source>
        <translation>Ignorer&#xa0;: doublon</translation>
    </message>
    <message>
        <source>Skip: no room</source>
        <translation>Ignorer&#xa0;: plus de place</translation>
    </message>
    <message>
        <source>Import Transponders</source>
        <translation>Importer des transpondeurs</translation>
    </message>
    <message>
        <source>1 transponder</source>
        <translation>1 transpondeur</translation>
    </message>
    <message>
        <source>%1 transponders</source>
        <translation>%1 transpondeurs</translation>
    </message>
    <message>
        <source>&amp;Remove missing: the satellite&apos;s transponders the list lacks (those channels use stay)</source>
        <translation>&amp;Supprimer les absents&#xa0;: les transpondeurs du satellite que la liste ne contient pas (ceux qu&apos;utilisent des chaînes restent)</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modification</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transpondeur</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Actuel</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Appliquer</translation>
    </message>
    <message>
        <source>Satellite:</source>
        <translation>Satellite&#xa0;:</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Fichier&#xa0;:</translation>
    </message>
    <message>
        <source>Satellite of the &amp;list:</source>
        <translation>Satellite de la &amp;liste&#xa0;:</translation>
    </message>
    <message>
        <source> (circular %1)</source>
        <translation> (circulaire %1)</translation>
    </message>
    <message>
        <source>left</source>
        <translation>gauche</translation>
    </message>
    <message>
        <source>right</source>
        <translation>droite</translation>
    </message>
    <message>
        <source>Skip: DVB-S2 or out of range</source>
        <translation>Ignorer&#xa0;: DVB-S2 ou hors plage</translation>
    </message>
    <message>
        <source>Skip: unknown FEC</source>
        <translation>Ignorer&#xa0;: FEC inconnu</translation>
    </message>
    <message>
        <source>Skip: unreadable</source>
        <translation>Ignorer&#xa0;: illisible</translation>
    </message>
</context>
</TS>
