<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutWindow</name>
    <message>
        <source>Chromaset</source>
        <translation>Chromaset</translation>
    </message>
    <message>
        <source>Colours and tags for web pages</source>
        <translation>Farben und Tags für Webseiten</translation>
    </message>
    <message>
        <source>About </source>
        <translation>Über </translation>
    </message>
    <message>
        <source>Programmed By:</source>
        <translation>Programmiert von:</translation>
    </message>
    <message>
        <source>Tovan Maretto</source>
        <translation>Tovan Maretto</translation>
    </message>
    <message>
        <source>Chromaset is freeware: use it as long as you like and share unchanged copies with anyone. Thank you for using Chromaset!</source>
        <translation>Chromaset ist Freeware: Nutzen Sie es, so lange Sie möchten, und geben Sie unveränderte Kopien an jeden weiter. Danke, dass Sie Chromaset verwenden!</translation>
    </message>
    <message>
        <source>Please feel free to send me feed back. and ways to modify this program to suit your needs.</source>
        <translation>Schicken Sie mir gern Rückmeldungen und Vorschläge, wie das Programm Ihren Bedürfnissen besser gerecht werden kann.</translation>
    </message>
    <message>
        <source>Click Here To Visit My Web Site</source>
        <translation>Hier klicken, um meine Website zu besuchen</translation>
    </message>
    <message>
        <source>License Information</source>
        <translation>Lizenzinformationen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ColorCommands</name>
    <message>
        <source>&amp;Pick a Safe Color</source>
        <translation>&amp;Websichere Farbe wählen</translation>
    </message>
    <message>
        <source>&amp;Get Color from Picture</source>
        <translation>Farbe aus Bi&amp;ld holen</translation>
    </message>
    <message>
        <source>Pick Color from Scree&amp;n</source>
        <translation>Farbe vom Bildschir&amp;m holen</translation>
    </message>
    <message>
        <source>&amp;Make Color a Safe Color</source>
        <translation>Farbe webs&amp;icher machen</translation>
    </message>
    <message>
        <source>Convert &amp;everything to Safe Colors</source>
        <translation>&amp;Alles in websichere Farben umwandeln</translation>
    </message>
    <message>
        <source>Pick a Safe Color</source>
        <translation>Websichere Farbe wählen</translation>
    </message>
</context>
<context>
    <name>ColorEditor</name>
    <message>
        <source>&amp;Red</source>
        <translation>&amp;Rot</translation>
    </message>
    <message>
        <source>&amp;Green</source>
        <translation>&amp;Grün</translation>
    </message>
    <message>
        <source>&amp;Blue</source>
        <translation>&amp;Blau</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Red, 0 to 255: drag, or use the arrow and Page keys</source>
        <translation>Rot, 0 bis 255: ziehen oder die Pfeil- und Bildtasten verwenden</translation>
    </message>
    <message>
        <source>Green, 0 to 255: drag, or use the arrow and Page keys</source>
        <translation>Grün, 0 bis 255: ziehen oder die Pfeil- und Bildtasten verwenden</translation>
    </message>
    <message>
        <source>Blue, 0 to 255: drag, or use the arrow and Page keys</source>
        <translation>Blau, 0 bis 255: ziehen oder die Pfeil- und Bildtasten verwenden</translation>
    </message>
    <message>
        <source>Red, 0 to 255</source>
        <translation>Rot, 0 bis 255</translation>
    </message>
    <message>
        <source>Green, 0 to 255</source>
        <translation>Grün, 0 bis 255</translation>
    </message>
    <message>
        <source>Blue, 0 to 255</source>
        <translation>Blau, 0 bis 255</translation>
    </message>
    <message>
        <source>PICK</source>
        <translation>WAHL</translation>
    </message>
    <message>
        <source>Choose the colour in the desktop&apos;s colour dialog</source>
        <translation>Die Farbe im Farbdialog der Arbeitsumgebung wählen</translation>
    </message>
    <message>
        <source>Color code</source>
        <translation>Farbcode</translation>
    </message>
    <message>
        <source>The colour&apos;s code: six hexadecimal digits</source>
        <translation>Der Code der Farbe: sechs hexadezimale Ziffern</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopie</translation>
    </message>
    <message>
        <source>Copy the colour code to the clipboard</source>
        <translation>Den Farbcode in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>&lt;&lt; Classic</source>
        <translation>&lt;&lt; Klassisch</translation>
    </message>
</context>
<context>
    <name>ColorNotation</name>
    <message>
        <source>Hex</source>
        <translation>Hex</translation>
    </message>
</context>
<context>
    <name>ColorSamplerWindow</name>
    <message>
        <source>Get Color from Picture</source>
        <translation>Farbe aus Bild holen</translation>
    </message>
</context>
<context>
    <name>ColorScale</name>
    <message>
        <source>&quot;%1&quot; is no contrast ratio from 1 to 21.</source>
        <translation>„%1“ ist kein Kontrastverhältnis von 1 bis 21.</translation>
    </message>
    <message>
        <source>The ratios must rise: %1 comes after %2.</source>
        <translation>Die Verhältnisse müssen steigen: %1 folgt auf %2.</translation>
    </message>
    <message>
        <source>No contrast ratio was given.</source>
        <translation>Es wurde kein Kontrastverhältnis angegeben.</translation>
    </message>
    <message numerus="yes">
        <source>A scale has at most %n steps.</source>
        <translation>
            <numerusform>Eine Skala hat höchstens %n Stufe.</numerusform>
            <numerusform>Eine Skala hat höchstens %n Stufen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ConfigFile</name>
    <message>
        <source>item %1 on line %2, &quot;%3&quot;,</source>
        <translation>Eintrag %1 in Zeile %2, „%3“,</translation>
    </message>
    <message>
        <source>Input past end of file: the file ends after %1 of its %2 items.</source>
        <translation>Eingabe nach Dateiende: Die Datei endet nach %1 ihrer %2 Einträge.</translation>
    </message>
    <message>
        <source>Type mismatch: %1 is not #TRUE# or #FALSE#.</source>
        <translation>Typen unverträglich: %1 ist nicht #TRUE# oder #FALSE#.</translation>
    </message>
    <message>
        <source>Type mismatch: %1 is not a whole number.</source>
        <translation>Typen unverträglich: %1 ist keine ganze Zahl.</translation>
    </message>
    <message>
        <source>Overflow: %1 is out of range.</source>
        <translation>Überlauf: %1 liegt außerhalb des Bereichs.</translation>
    </message>
    <message>
        <source>Invalid property value: %1 is not 0 or 1.</source>
        <translation>Ungültiger Eigenschaftswert: %1 ist nicht 0 oder 1.</translation>
    </message>
</context>
<context>
    <name>ContrastAudit</name>
    <message>
        <source>hover background</source>
        <translation>Hover-Hintergrund</translation>
    </message>
    <message>
        <source>picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>%1:1 to %2:1</source>
        <translation>%1:1 bis %2:1</translation>
    </message>
    <message>
        <source>%1:1</source>
        <translation>%1:1</translation>
    </message>
    <message>
        <source>underlined</source>
        <translation>unterstrichen</translation>
    </message>
    <message>
        <source>passes 3:1</source>
        <translation>besteht 3:1</translation>
    </message>
    <message>
        <source>fails 3:1</source>
        <translation>verfehlt 3:1</translation>
    </message>
    <message>
        <source>fails %1</source>
        <translation>verfehlt: %1</translation>
    </message>
    <message>
        <source>%1 on %2: </source>
        <extracomment>The colour checked, the surface it is checked on: &quot;Visited link on background: &quot;</extracomment>
        <translation>%1 auf %2: </translation>
    </message>
</context>
<context>
    <name>ContrastTable</name>
    <message>
        <source>On the background</source>
        <translation>Auf dem Hintergrund</translation>
    </message>
    <message>
        <source>On the background picture, lowest to highest</source>
        <translation>Auf dem Hintergrundbild, niedrigster bis höchster Wert</translation>
    </message>
    <message>
        <source>Links against the text: 3:1 unless underlined</source>
        <translation>Links gegen den Text: 3:1, wenn nicht unterstrichen</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Muster</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 auf %2</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Verhältnis</translation>
    </message>
    <message>
        <source>Verdicts</source>
        <translation>Urteile</translation>
    </message>
    <message>
        <source>Seen with %1</source>
        <translation>Gesehen mit %1</translation>
    </message>
    <message>
        <source>Verdicts seen with %1</source>
        <translation>Urteile, gesehen mit %1</translation>
    </message>
    <message>
        <source>Fix</source>
        <translation>Beheben</translation>
    </message>
</context>
<context>
    <name>ContrastWindow</name>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Visited link</source>
        <translation>Besuchter Link</translation>
    </message>
    <message>
        <source>Active link</source>
        <translation>Aktiver Link</translation>
    </message>
    <message>
        <source>Hover</source>
        <translation>Hover</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>The hover style has a background of its own: Hover is measured against it, and it covers the picture.</source>
        <translation>Der Hover-Stil hat einen eigenen Hintergrund: Hover wird gegen ihn gemessen, und er verdeckt das Bild.</translation>
    </message>
    <message>
        <source>Links are &amp;underlined</source>
        <translation>Links sind &amp;unterstrichen</translation>
    </message>
    <message>
        <source>AA, normal text (4.5:1)</source>
        <translation>AA, normaler Text (4.5:1)</translation>
    </message>
    <message>
        <source>AA, large text (3:1)</source>
        <translation>AA, großer Text (3:1)</translation>
    </message>
    <message>
        <source>AAA, normal text (7:1)</source>
        <translation>AAA, normaler Text (7:1)</translation>
    </message>
    <message>
        <source>AAA, large text (4.5:1)</source>
        <translation>AAA, großer Text (4.5:1)</translation>
    </message>
    <message>
        <source>&amp;Fix to:</source>
        <translation>&amp;Beheben auf:</translation>
    </message>
    <message>
        <source>Fix to</source>
        <translation>Beheben auf</translation>
    </message>
    <message>
        <source>&amp;Web-safe only</source>
        <translation>Nur &amp;websicher</translation>
    </message>
    <message>
        <source>&amp;Keep links underlined</source>
        <translation>Links unterstrichen &amp;lassen</translation>
    </message>
    <message>
        <source>Fix the &amp;text colour instead</source>
        <translation>Stattdessen die &amp;Textfarbe beheben</translation>
    </message>
    <message>
        <source>&amp;Copy Report</source>
        <translation>Bericht &amp;kopieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Fix</source>
        <translation>Beheben</translation>
    </message>
    <message>
        <source>%1 on text</source>
        <translation>%1 auf Text</translation>
    </message>
    <message>
        <source>%1 on picture</source>
        <translation>%1 auf Bild</translation>
    </message>
    <message>
        <source>%1 on hover background</source>
        <translation>%1 auf Hover-Hintergrund</translation>
    </message>
    <message>
        <source>%1 on background</source>
        <translation>%1 auf Hintergrund</translation>
    </message>
    <message>
        <source>reading the picture</source>
        <translation>Bild wird gelesen</translation>
    </message>
    <message>
        <source>underlined, needs no 3:1</source>
        <translation>unterstrichen, braucht kein 3:1</translation>
    </message>
    <message>
        <source>Fix %1</source>
        <translation>%1 beheben</translation>
    </message>
    <message>
        <source>%1 on the background</source>
        <translation>%1 auf dem Hintergrund</translation>
    </message>
    <message>
        <source>%1 on the hover background</source>
        <translation>%1 auf dem Hover-Hintergrund</translation>
    </message>
    <message>
        <source>%1 all over the picture</source>
        <translation>%1 überall auf dem Bild</translation>
    </message>
    <message>
        <source>3:1 against the text</source>
        <translation>3:1 gegen den Text</translation>
    </message>
    <message>
        <source>3:1 against the links</source>
        <translation>3:1 gegen die Links</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>No web-safe colour passes %1: %2 is left as it is.</source>
        <translation>Keine websichere Farbe besteht %1: %2 bleibt, wie es ist.</translation>
    </message>
    <message>
        <source>No colour of this hue passes %1: %2 is left as it is.</source>
        <translation>Keine Farbe dieses Farbtons besteht %1: %2 bleibt, wie es ist.</translation>
    </message>
    <message>
        <source>%1 is now #%2.</source>
        <translation>%1 ist jetzt #%2.</translation>
    </message>
    <message>
        <source>The links keep their underline: they need no 3:1 against the text.</source>
        <translation>Die Links bleiben unterstrichen: Sie brauchen kein 3:1 gegen den Text.</translation>
    </message>
</context>
<context>
    <name>CopyCommands</name>
    <message>
        <source>&amp;Copy Color Code to Clipboard</source>
        <translation>Farbcode in die Zwischenablage &amp;kopieren</translation>
    </message>
    <message>
        <source>Copy &amp;Body tag to Clipboard</source>
        <translation>&amp;Body-Tag in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Copy &amp;Style for Page</source>
        <translation>&amp;Stil für die Seite kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste Scheme</source>
        <translation>Schema &amp;einfügen</translation>
    </message>
    <message>
        <source>Copied %1</source>
        <translation>%1 kopiert</translation>
    </message>
    <message>
        <source>Copied the body tag</source>
        <translation>Body-Tag kopiert</translation>
    </message>
    <message>
        <source>Copied the style for the page</source>
        <translation>Stil für die Seite kopiert</translation>
    </message>
</context>
<context>
    <name>DataFiles</name>
    <message>
        <source>The data directory &quot;%1&quot; does not exist.</source>
        <translation>Das Datenverzeichnis „%1“ existiert nicht.</translation>
    </message>
    <message>
        <source>The data directory &quot;%1&quot; is not a directory.</source>
        <translation>Das Datenverzeichnis „%1“ ist kein Verzeichnis.</translation>
    </message>
    <message>
        <source>The data directory &quot;%1&quot; cannot be read.</source>
        <translation>Das Datenverzeichnis „%1“ kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The data directory &quot;%1&quot; cannot be created.</source>
        <translation>Das Datenverzeichnis „%1“ kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The default data files could not be copied into &quot;%1&quot;.</source>
        <translation>Die vorgegebenen Datendateien konnten nicht nach „%1“ kopiert werden.</translation>
    </message>
</context>
<context>
    <name>DeclarationPicker</name>
    <message>
        <source>Colour</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>Regel</translation>
    </message>
    <message>
        <source>Colour Declarations</source>
        <translation>Farbdeklarationen</translation>
    </message>
    <message>
        <source>Selector, property or value</source>
        <translation>Selektor, Eigenschaft oder Wert</translation>
    </message>
    <message>
        <source>The %1 colour is the one this declaration gives. &amp;Find:</source>
        <translation>Die Farbe für %1 ist die, die diese Deklaration angibt. &amp;Suchen:</translation>
    </message>
    <message>
        <source>Colour declarations of the style sheet</source>
        <translation>Farbdeklarationen des Stylesheets</translation>
    </message>
    <message>
        <source>&amp;As the Sheet&apos;s Rules Say</source>
        <translation>&amp;Wie die Regeln des Stylesheets es sagen</translation>
    </message>
</context>
<context>
    <name>DefaultSetting</name>
    <message>
        <source>%1 could not be opened: %2.</source>
        <translation>%1 konnte nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>%1 could not be read whole. %2 The items before it are used.</source>
        <translation>%1 konnte nicht vollständig gelesen werden. %2 Die Einträge davor werden verwendet.</translation>
    </message>
    <message>
        <source>%1 names the background picture %2, which is not a picture this program can read.</source>
        <translation>%1 nennt das Hintergrundbild %2, das kein Bild ist, das dieses Programm lesen kann.</translation>
    </message>
    <message>
        <source>the background picture&apos;s path %1 cannot be kept in the default setting, which holds only Windows-1252 text without double quotes.</source>
        <translation>der Pfad des Hintergrundbilds %1 kann nicht in der Standardeinstellung gespeichert werden, die nur Windows-1252-Text ohne doppelte Anführungszeichen enthält.</translation>
    </message>
    <message>
        <source>Configuration(config.crs) file is missing, Contact the Author (%1) for a copy</source>
        <translation>Die Konfigurationsdatei (config.crs) fehlt. Bitten Sie den Autor (%1) um eine Kopie</translation>
    </message>
    <message>
        <source>Error %1
%2</source>
        <translation>Fehler %1
%2</translation>
    </message>
    <message>
        <source>The background image wasn&apos;t found, Press ok to remove reference</source>
        <translation>Das Hintergrundbild wurde nicht gefunden. Drücken Sie OK, um den Verweis zu entfernen</translation>
    </message>
    <message>
        <source>The default setting was not saved to %1: %2
The file keeps what it held before.</source>
        <translation>Die Standardeinstellung wurde nicht in %1 gespeichert: %2
Die Datei behält ihren bisherigen Inhalt.</translation>
    </message>
    <message>
        <source>The default setting could not be saved to %1: %2
The file keeps what it held before.</source>
        <translation>Die Standardeinstellung konnte nicht in %1 gespeichert werden: %2
Die Datei behält ihren bisherigen Inhalt.</translation>
    </message>
</context>
<context>
    <name>ExportFormat</name>
    <message>
        <source>Style block</source>
        <translation>Style-Block</translation>
    </message>
    <message>
        <source>CSS custom properties</source>
        <translation>CSS-Custom-Properties</translation>
    </message>
    <message>
        <source>Tailwind theme</source>
        <translation>Tailwind-Theme</translation>
    </message>
    <message>
        <source>Design tokens</source>
        <translation>Design-Tokens</translation>
    </message>
</context>
<context>
    <name>FontsFile</name>
    <message>
        <source>The selected fonts could not be read from &quot;%1&quot;: %2</source>
        <translation>Die gewählten Schriften konnten nicht aus „%1“ gelesen werden: %2</translation>
    </message>
    <message>
        <source>Not a file</source>
        <translation>Keine Datei</translation>
    </message>
    <message>
        <source>The file is too large</source>
        <translation>Die Datei ist zu groß</translation>
    </message>
    <message>
        <source>The selected fonts could not be saved to &quot;%1&quot;: %2</source>
        <translation>Die gewählten Schriften konnten nicht in „%1“ gespeichert werden: %2</translation>
    </message>
</context>
<context>
    <name>FontsWindow</name>
    <message>
        <source>Selected Fonts data doesn&apos;t exist.  Press okay to fix</source>
        <translation>Die Daten der gewählten Schriften fehlen.  Drücken Sie OK, um das zu beheben</translation>
    </message>
    <message>
        <source>%1
The font window starts from its defaults; the file is kept as it is.</source>
        <translation>%1
Das Schriftfenster beginnt mit seinen Vorgaben; die Datei bleibt, wie sie ist.</translation>
    </message>
    <message>
        <source>Select Font</source>
        <translation>Schrift wählen</translation>
    </message>
    <message>
        <source>&amp;Installed fonts</source>
        <translation>&amp;Installierte Schriften</translation>
    </message>
    <message>
        <source>Installed fonts</source>
        <translation>Installierte Schriften</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Add the font to the tag</source>
        <translation>Die Schrift zum Tag hinzufügen</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Remove the font from the tag</source>
        <translation>Die Schrift aus dem Tag entfernen</translation>
    </message>
    <message>
        <source>Fonts in the ta&amp;g</source>
        <translation>Schriften im &amp;Tag</translation>
    </message>
    <message>
        <source>Fonts in the tag</source>
        <translation>Schriften im Tag</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Si&amp;ze</source>
        <translation>&amp;Größe</translation>
    </message>
    <message>
        <source>Copy Font Name</source>
        <translation>Schriftnamen kopieren</translation>
    </message>
    <message>
        <source>The Quick Brown Fox Jumped Over The Lazy Dog</source>
        <translation>Franz jagt im komplett verwahrlosten Taxi quer durch Bayern</translation>
    </message>
    <message>
        <source>Font tag</source>
        <translation>Font-Tag</translation>
    </message>
    <message>
        <source>Copy Font Tag</source>
        <translation>Font-Tag kopieren</translation>
    </message>
    <message>
        <source>Use &amp;Default Preview Font</source>
        <translation>&amp;Vorgabe als Vorschauschrift</translation>
    </message>
    <message>
        <source>Use &amp;Selected as Preview Font</source>
        <translation>Aus&amp;wahl als Vorschauschrift</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>%1
Replace the file with the selection shown?</source>
        <translation>%1
Die Datei durch die gezeigte Auswahl ersetzen?</translation>
    </message>
</context>
<context>
    <name>HelpCommands</name>
    <message>
        <source>&amp;Chromaset Help</source>
        <translation>&amp;Chromaset-Hilfe</translation>
    </message>
    <message>
        <source>&amp;Software License</source>
        <translation>&amp;Softwarelizenz</translation>
    </message>
    <message>
        <source>&amp;Release Notes &amp;&amp; Version History</source>
        <translation>&amp;Versionshinweise &amp;&amp; Versionsgeschichte</translation>
    </message>
    <message>
        <source>About the &amp;Mailing List</source>
        <translation>Über die &amp;Mailingliste</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>License Information</source>
        <translation>Lizenzinformationen</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Versionshinweise</translation>
    </message>
    <message>
        <source>CRS Mailing List</source>
        <translation>CRS-Mailingliste</translation>
    </message>
</context>
<context>
    <name>HelpTexts</name>
    <message>
        <source>Chromaset is freeware. You may use it free of charge, at home, at work or at school, on as many computers as you like and for as long as you like.</source>
        <translation>Chromaset ist Freeware. Sie dürfen es kostenlos verwenden, zu Hause, bei der Arbeit oder in der Schule, auf so vielen Computern und so lange Sie möchten.</translation>
    </message>
    <message>
        <source>You may give copies of Chromaset to anyone, as long as each copy is complete and unchanged, with this licence, its help and its release notes, and you ask nothing for it beyond the cost of the medium that carries it. Selling Chromaset, or bundling it with a product that is sold, needs the author&apos;s written permission.</source>
        <translation>Sie dürfen Kopien von Chromaset an jeden weitergeben, solange jede Kopie vollständig und unverändert ist, mit dieser Lizenz, ihrer Hilfe und ihren Versionshinweisen, und Sie dafür nicht mehr verlangen als die Kosten des Datenträgers. Der Verkauf von Chromaset oder die Beigabe zu einem verkauften Produkt bedarf der schriftlichen Erlaubnis des Autors.</translation>
    </message>
    <message>
        <source>Chromaset comes as it is, without a warranty of any kind, express or implied. The author is not liable for any loss or damage that comes from using it or from being unable to use it; keep copies of the pages and data files you care about.</source>
        <translation>Chromaset wird so geliefert, wie es ist, ohne ausdrückliche oder stillschweigende Gewährleistung jeglicher Art. Der Autor haftet nicht für Verluste oder Schäden, die aus seiner Verwendung oder der Unmöglichkeit seiner Verwendung entstehen; bewahren Sie Kopien der Seiten und Datendateien auf, die Ihnen wichtig sind.</translation>
    </message>
    <message>
        <source>The colours, schemes, tags and other text you make with Chromaset are yours, to use in your own web pages or anywhere else without restriction. The program, its help, its icon and its artwork remain the work of their author.</source>
        <translation>Die Farben, Schemata, Tags und anderen Texte, die Sie mit Chromaset erstellen, gehören Ihnen und dürfen ohne Einschränkung in Ihren eigenen Webseiten oder anderswo verwendet werden. Das Programm, seine Hilfe, sein Symbol und seine Grafiken bleiben das Werk ihres Autors.</translation>
    </message>
    <message>
        <source>This program has a mailing list which informs subscribers of updates.</source>
        <translation>Dieses Programm hat eine Mailingliste, die ihre Abonnenten über neue Versionen informiert.</translation>
    </message>
    <message>
        <source>If you wish to join then go to the following web site:</source>
        <translation>Wenn Sie sich eintragen möchten, besuchen Sie die folgende Website:</translation>
    </message>
    <message>
        <source>Send an e-mail to: </source>
        <translation>Senden Sie eine E-Mail an: </translation>
    </message>
    <message>
        <source>The release notes were not found.

The file &quot;%1&quot; is missing.</source>
        <translation>Die Versionshinweise wurden nicht gefunden.

Die Datei „%1“ fehlt.</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>Es ist keine Datei.</translation>
    </message>
    <message>
        <source>The release notes could not be read from &quot;%1&quot;.

%2</source>
        <translation>Die Versionshinweise konnten nicht aus „%1“ gelesen werden.

%2</translation>
    </message>
    <message>
        <source>The release notes in &quot;%1&quot; are too large to show (more than %2 bytes).</source>
        <translation>Die Versionshinweise in „%1“ sind zu groß, um sie anzuzeigen (mehr als %2 Byte).</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source> Help</source>
        <translation> – Hilfe</translation>
    </message>
    <message>
        <source>&lt;p&gt;The help file &lt;b&gt;%1&lt;/b&gt; is too large to show (%2 bytes; at most %3).&lt;/p&gt;</source>
        <translation>&lt;p&gt;Die Hilfedatei &lt;b&gt;%1&lt;/b&gt; ist zu groß, um sie anzuzeigen (%2 Byte; höchstens %3).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The help file &lt;b&gt;%1&lt;/b&gt; was not found.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Die Hilfedatei &lt;b&gt;%1&lt;/b&gt; wurde nicht gefunden.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>HistoryCommands</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Verlauf</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Schritte</translation>
    </message>
</context>
<context>
    <name>HoverWindow</name>
    <message>
        <source>Advanced Hover Color Settings</source>
        <translation>Erweiterte Einstellungen der Hover-Farbe</translation>
    </message>
    <message>
        <source>Sample Hover Color Preview</source>
        <translation>Vorschau der Hover-Farbe</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Use background colour</source>
        <translation>Hintergrundfarbe verwenden</translation>
    </message>
    <message>
        <source>Hover Settings</source>
        <translation>Hover-Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Fett</translation>
    </message>
    <message>
        <source>&amp;Underlined</source>
        <translation>&amp;Unterstrichen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>InfoWindow</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>MainMenus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Presettings</source>
        <translation>&amp;Vorgaben</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;Save as Default Setting</source>
        <translation>Als &amp;Standardeinstellung speichern</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Select &amp;Font</source>
        <translation>&amp;Schriften wählen</translation>
    </message>
    <message>
        <source>&amp;View Style Tag</source>
        <translation>St&amp;yle-Tag anzeigen</translation>
    </message>
    <message>
        <source>&amp;Hover Style...</source>
        <translation>&amp;Hover-Stil...</translation>
    </message>
    <message>
        <source>Check C&amp;ontrast</source>
        <translation>&amp;Kontrast prüfen</translation>
    </message>
    <message>
        <source>&amp;Generate Scale...</source>
        <translation>Farbska&amp;la erzeugen...</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <source>Saved as the default setting</source>
        <translation>Als Standardeinstellung gespeichert</translation>
    </message>
    <message>
        <source>Chromaset V</source>
        <translation>Chromaset V</translation>
    </message>
    <message>
        <source> -- By (Tovan Maretto)</source>
        <translation> -- von (Tovan Maretto)</translation>
    </message>
</context>
<context>
    <name>OrganizeColorsWindow</name>
    <message>
        <source>Organize Colors</source>
        <translation>Farben verwalten</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importieren...</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>E&amp;xportieren...</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Colour %1</source>
        <translation>Farbe %1</translation>
    </message>
    <message>
        <source>Import Colors</source>
        <translation>Farben importieren</translation>
    </message>
    <message>
        <source>%1 cannot be imported: %2.</source>
        <translation>%1 kann nicht importiert werden: %2.</translation>
    </message>
    <message>
        <source>%1 holds no colors to import.</source>
        <translation>%1 enthält keine Farben zum Importieren.</translation>
    </message>
    <message>
        <source>The list holds no colors to export.</source>
        <translation>Die Liste enthält keine Farben zum Exportieren.</translation>
    </message>
    <message>
        <source>Export Colors</source>
        <translation>Farben exportieren</translation>
    </message>
    <message numerus="yes">
        <source>Its %n colors in CMYK or LAB have no RGB value without the file&apos;s color profile.</source>
        <translation>
            <numerusform>Seine %n Farbe in CMYK oder LAB hat ohne das Farbprofil der Datei keinen RGB-Wert.</numerusform>
            <numerusform>Seine %n Farben in CMYK oder LAB haben ohne das Farbprofil der Datei keinen RGB-Wert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The list holds %n colors, as many as it can hold; remove some before importing more.</source>
        <translation>
            <numerusform>Die Liste enthält %n Farbe, so viele, wie sie fassen kann; entfernen Sie einige, bevor Sie weitere importieren.</numerusform>
            <numerusform>Die Liste enthält %n Farben, so viele, wie sie fassen kann; entfernen Sie einige, bevor Sie weitere importieren.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OrganizeSchemesWindow</name>
    <message>
        <source>Organize Schemes</source>
        <translation>Schemata verwalten</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>E&amp;xportieren...</translation>
    </message>
    <message>
        <source>Schemes</source>
        <translation>Schemata</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Textfarbe</translation>
    </message>
    <message>
        <source>Link Color</source>
        <translation>Linkfarbe</translation>
    </message>
    <message>
        <source>Visited Link</source>
        <translation>Besuchter Link</translation>
    </message>
    <message>
        <source>Active Link Color</source>
        <translation>Farbe aktiver Links</translation>
    </message>
    <message>
        <source>The list holds no schemes to export.</source>
        <translation>Die Liste enthält keine Schemata zum Exportieren.</translation>
    </message>
    <message>
        <source>Export Schemes</source>
        <translation>Schemata exportieren</translation>
    </message>
    <message>
        <source>CSS Custom Properties|*.css</source>
        <translation>CSS-Custom-Properties|*.css</translation>
    </message>
    <message>
        <source>%1 was not written: %2</source>
        <translation>%1 wurde nicht geschrieben: %2</translation>
    </message>
</context>
<context>
    <name>OrganizeWindow</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Edit &amp;Name</source>
        <translation>&amp;Umbenennen</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>&amp;Save Changes</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Push either &lt;Enter&gt; or &lt;Escape&gt;</source>
        <translation>Drücken Sie &lt;Eingabe&gt; oder &lt;Esc&gt;</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Sind Sie sicher?</translation>
    </message>
    <message>
        <source>%1 was changed by another program since this window read it.
Save this list over it? No shows the list the file holds now, without the changes made here.</source>
        <translation>%1 wurde von einem anderen Programm geändert, seit dieses Fenster die Datei gelesen hat.
Diese Liste darüber speichern? Nein zeigt die Liste, die die Datei jetzt enthält, ohne die hier gemachten Änderungen.</translation>
    </message>
    <message>
        <source>The changes were not saved.
%1</source>
        <translation>Die Änderungen wurden nicht gespeichert.
%1</translation>
    </message>
</context>
<context>
    <name>PageHistory</name>
    <message>
        <source>Text Color</source>
        <translation>Textfarbe</translation>
    </message>
    <message>
        <source>Link Color</source>
        <translation>Linkfarbe</translation>
    </message>
    <message>
        <source>Visited Link Color</source>
        <translation>Farbe besuchter Links</translation>
    </message>
    <message>
        <source>Active Link Color</source>
        <translation>Farbe aktiver Links</translation>
    </message>
    <message>
        <source>Hover Color</source>
        <translation>Hover-Farbe</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Scheme</source>
        <translation>Schema</translation>
    </message>
    <message>
        <source>Background Picture</source>
        <translation>Hintergrundbild</translation>
    </message>
    <message>
        <source>Hover Style</source>
        <translation>Hover-Stil</translation>
    </message>
    <message>
        <source>Bold Text</source>
        <translation>Fetter Text</translation>
    </message>
    <message>
        <source>Underlined Links</source>
        <translation>Unterstrichene Links</translation>
    </message>
    <message>
        <source>Body Tag</source>
        <translation>Body-Tag</translation>
    </message>
    <message>
        <source>The page before these steps</source>
        <translation>Die Seite vor diesen Schritten</translation>
    </message>
</context>
<context>
    <name>PagePreview</name>
    <message>
        <source>The page: click a line or the background to edit its colour, right-click for the named colours, drag with Shift or the middle button to carry a colour</source>
        <translation>Die Seite: Klicken Sie auf eine Zeile oder den Hintergrund, um seine Farbe zu bearbeiten, mit der rechten Maustaste für die benannten Farben, ziehen Sie mit Umschalt oder der mittleren Taste, um eine Farbe zu übertragen</translation>
    </message>
    <message>
        <source>Text Color (ABCDEFGHIJKLMNOPQ)</source>
        <translation>Textfarbe (ABCDEFGHIJKLMNOPQ)</translation>
    </message>
    <message>
        <source>Link Color (ABCDEFGHIJKLMNOPQ)</source>
        <translation>Linkfarbe (ABCDEFGHIJKLMNOPQ)</translation>
    </message>
    <message>
        <source>Visited Link Color (ABCDEFGHIJKL)</source>
        <translation>Besuchter Link (ABCDEFGHIJKL)</translation>
    </message>
    <message>
        <source>Active Link Color (ABCDEFGHIJKL)</source>
        <translation>Aktiver Link (ABCDEFGHIJKL)</translation>
    </message>
    <message>
        <source>Hover Color (ABCDEFGHIJKLMNOP)</source>
        <translation>Hover-Farbe (ABCDEFGHIJKLMNOP)</translation>
    </message>
    <message>
        <source>The colour of a link under the pointer: double-click for its style</source>
        <translation>Die Farbe eines Links unter dem Mauszeiger: Doppelklick für seinen Stil</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Edit the text colour</source>
        <translation>Die Textfarbe bearbeiten</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Edit the link colour</source>
        <translation>Die Linkfarbe bearbeiten</translation>
    </message>
    <message>
        <source>Visited link</source>
        <translation>Besuchter Link</translation>
    </message>
    <message>
        <source>Edit the visited link colour</source>
        <translation>Die Farbe besuchter Links bearbeiten</translation>
    </message>
    <message>
        <source>Active link</source>
        <translation>Aktiver Link</translation>
    </message>
    <message>
        <source>Edit the active link colour</source>
        <translation>Die Farbe aktiver Links bearbeiten</translation>
    </message>
    <message>
        <source>Hover</source>
        <translation>Hover</translation>
    </message>
    <message>
        <source>Edit the hover colour</source>
        <translation>Die Hover-Farbe bearbeiten</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Edit the background colour</source>
        <translation>Die Hintergrundfarbe bearbeiten</translation>
    </message>
    <message>
        <source>Text colour, %1</source>
        <translation>Textfarbe, %1</translation>
    </message>
    <message>
        <source>Link colour, %1</source>
        <translation>Linkfarbe, %1</translation>
    </message>
    <message>
        <source>Visited link colour, %1</source>
        <translation>Farbe besuchter Links, %1</translation>
    </message>
    <message>
        <source>Active link colour, %1</source>
        <translation>Farbe aktiver Links, %1</translation>
    </message>
    <message>
        <source>Hover colour, %1</source>
        <translation>Hover-Farbe, %1</translation>
    </message>
    <message>
        <source>Background colour, %1</source>
        <translation>Hintergrundfarbe, %1</translation>
    </message>
</context>
<context>
    <name>PaletteExport</name>
    <message>
        <source>%1 was not written: %2</source>
        <translation>%1 wurde nicht geschrieben: %2</translation>
    </message>
</context>
<context>
    <name>PaletteFile</name>
    <message>
        <source>the name runs past the end of its block</source>
        <translation>der Name reicht über das Ende seines Blocks hinaus</translation>
    </message>
    <message>
        <source>the colour model is missing</source>
        <translation>das Farbmodell fehlt</translation>
    </message>
    <message>
        <source>unknown colour model &quot;%1&quot;</source>
        <translation>unbekanntes Farbmodell „%1“</translation>
    </message>
    <message>
        <source>the colour&apos;s values run past the end of its block</source>
        <translation>die Werte der Farbe reichen über das Ende ihres Blocks hinaus</translation>
    </message>
    <message>
        <source>a colour value is not a number</source>
        <translation>ein Farbwert ist keine Zahl</translation>
    </message>
    <message>
        <source>not an Adobe Swatch Exchange file</source>
        <translation>keine Adobe-Swatch-Exchange-Datei</translation>
    </message>
    <message>
        <source>the file ends inside its header</source>
        <translation>die Datei endet in ihrem Kopf</translation>
    </message>
    <message>
        <source>version %1.%2 is not one this program reads</source>
        <translation>Version %1.%2 kann dieses Programm nicht lesen</translation>
    </message>
    <message>
        <source>block %1: </source>
        <translation>Block %1: </translation>
    </message>
    <message>
        <source>the file ends inside the block&apos;s header</source>
        <translation>die Datei endet im Kopf des Blocks</translation>
    </message>
    <message>
        <source>its length of %1 bytes runs past the end of the file</source>
        <translation>seine Länge von %1 Byte reicht über das Ende der Datei hinaus</translation>
    </message>
    <message>
        <source>comment not closed</source>
        <translation>Kommentar nicht geschlossen</translation>
    </message>
    <message>
        <source>the file is larger than %1 MiB, more than any palette</source>
        <translation>die Datei ist größer als %1 MiB, mehr als jede Palette</translation>
    </message>
    <message>
        <source>not a palette this program reads (GIMP or KDE palette, Adobe Swatch Exchange, or CSS custom properties)</source>
        <translation>keine Palette, die dieses Programm liest (GIMP- oder KDE-Palette, Adobe Swatch Exchange oder CSS-Custom-Properties)</translation>
    </message>
    <message>
        <source>expected &quot;GIMP Palette&quot;</source>
        <translation>„GIMP Palette“ erwartet</translation>
    </message>
    <message>
        <source>expected three numbers 0 to 255</source>
        <translation>drei Zahlen von 0 bis 255 erwartet</translation>
    </message>
    <message>
        <source>expected &quot;KDE RGB Palette&quot;</source>
        <translation>„KDE RGB Palette“ erwartet</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
</context>
<context>
    <name>PaletteFormat</name>
    <message>
        <source>GIMP Palette</source>
        <translation>GIMP-Palette</translation>
    </message>
    <message>
        <source>KDE Color Palette</source>
        <translation>KDE-Farbpalette</translation>
    </message>
    <message>
        <source>Adobe Swatch Exchange</source>
        <translation>Adobe Swatch Exchange</translation>
    </message>
    <message>
        <source>CSS Custom Properties</source>
        <translation>CSS-Custom-Properties</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Alle Dateien</translation>
    </message>
</context>
<context>
    <name>PaletteImportDialog</name>
    <message>
        <source>Import Colors</source>
        <translation>Farben importieren</translation>
    </message>
    <message>
        <source>Colors to add</source>
        <translation>Hinzuzufügende Farben</translation>
    </message>
    <message numerus="yes">
        <source>Colors from %1 to be added to the list: %n</source>
        <translation>
            <numerusform>Farbe aus %1, die zur Liste hinzugefügt wird: %n</numerusform>
            <numerusform>Farben aus %1, die zur Liste hinzugefügt werden: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out: %n in CMYK or LAB, which have no RGB value without the file&apos;s color profile.</source>
        <translation>
            <numerusform>Ausgelassen: %n in CMYK oder LAB, die ohne das Farbprofil der Datei keinen RGB-Wert hat.</numerusform>
            <numerusform>Ausgelassen: %n in CMYK oder LAB, die ohne das Farbprofil der Datei keinen RGB-Wert haben.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out: the last %n, for which the list has no room; it holds at most %1 colors.</source>
        <translation>
            <numerusform>Ausgelassen: die letzte, %n, für die die Liste keinen Platz hat; sie fasst höchstens %1 Farben.</numerusform>
            <numerusform>Ausgelassen: die letzten %n, für die die Liste keinen Platz hat; sie fasst höchstens %1 Farben.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PictureCommands</name>
    <message>
        <source>Get &amp;Background Picture</source>
        <translation>&amp;Hintergrundbild laden</translation>
    </message>
    <message>
        <source>&amp;Cancel Picture</source>
        <translation>Bild &amp;entfernen</translation>
    </message>
    <message>
        <source>Open Picture File</source>
        <translation>Bilddatei öffnen</translation>
    </message>
    <message>
        <source>invalid Picture File</source>
        <translation>ungültige Bilddatei</translation>
    </message>
    <message>
        <source>The picture is shown, but %1 Save as Default Setting is refused while it is shown.</source>
        <translation>Das Bild wird gezeigt, aber %1 „Als Standardeinstellung speichern“ wird abgelehnt, solange es gezeigt wird.</translation>
    </message>
</context>
<context>
    <name>PictureFilter</name>
    <message>
        <source>All Supported Pictures|*.png;*.jpg;*.jpeg;*.gif;*.bmp;*.ico;*.cur;*.webp;*.svg;*.svgz;*.wmf|All Files|*.*|All Picture Files|*.Gif;*.Jpg;*.bmp;*.wmf;*.ico</source>
        <translation>Alle unterstützten Bilder|*.png;*.jpg;*.jpeg;*.gif;*.bmp;*.ico;*.cur;*.webp;*.svg;*.svgz;*.wmf|Alle Dateien|*.*|Alle Bilddateien|*.Gif;*.Jpg;*.bmp;*.wmf;*.ico</translation>
    </message>
</context>
<context>
    <name>PortalColorPicker</name>
    <message>
        <source>The desktop&apos;s color picker gave no answer in time; the pick was given up.</source>
        <translation>Die Farbauswahl der Arbeitsumgebung hat nicht rechtzeitig geantwortet; die Auswahl wurde aufgegeben.</translation>
    </message>
    <message>
        <source>The desktop&apos;s color picker stopped without an answer.</source>
        <translation>Die Farbauswahl der Arbeitsumgebung wurde ohne Antwort beendet.</translation>
    </message>
    <message>
        <source>There is no connection to the desktop&apos;s message bus.</source>
        <translation>Es besteht keine Verbindung zum Nachrichtenbus der Arbeitsumgebung.</translation>
    </message>
    <message>
        <source>The desktop could not pick a color.</source>
        <translation>Die Arbeitsumgebung konnte keine Farbe wählen.</translation>
    </message>
    <message>
        <source>The desktop&apos;s answer held no color.</source>
        <translation>Die Antwort der Arbeitsumgebung enthielt keine Farbe.</translation>
    </message>
</context>
<context>
    <name>PreferenceCommands</name>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>settings.crs was changed by another program since Chromaset read it.
Save these preferences over it? No reads the file again, and these preferences are not saved.</source>
        <translation>settings.crs wurde von einem anderen Programm geändert, seit Chromaset die Datei gelesen hat.
Diese Einstellungen darüber speichern? Nein liest die Datei erneut, und diese Einstellungen werden nicht gespeichert.</translation>
    </message>
    <message>
        <source>Invalid Path was specified for root in preferences</source>
        <translation>In den Einstellungen wurde ein ungültiger Pfad als Stammverzeichnis angegeben</translation>
    </message>
</context>
<context>
    <name>PreferencesWindow</name>
    <message>
        <source>Chromaset Settings</source>
        <translation>Chromaset-Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Remember Window Position</source>
        <translation>Fenster&amp;position merken</translation>
    </message>
    <message>
        <source>Save Work on E&amp;xit</source>
        <translation>Arbeit beim &amp;Beenden speichern</translation>
    </message>
    <message>
        <source>&amp;Minimize After Copy</source>
        <translation>Nach dem Kopieren &amp;minimieren</translation>
    </message>
    <message>
        <source>Sh&amp;ow Menu for Copy Button</source>
        <translation>Men&amp;ü am Kopierknopf</translation>
    </message>
    <message>
        <source>&amp;Startup in Mini Mode</source>
        <translation>Im Mini&amp;modus starten</translation>
    </message>
    <message>
        <source>Startup in &amp;Classical Mode</source>
        <translation>Im &amp;klassischen Modus starten</translation>
    </message>
    <message>
        <source>&amp;Hide Body Tag (advanced mode)</source>
        <translation>Body-Tag &amp;ausblenden (erweitert)</translation>
    </message>
    <message>
        <source>Use a &amp;Graphical Background</source>
        <translation>&amp;Grafischen Hintergrund verwenden</translation>
    </message>
    <message>
        <source>Root Directory for Web Site</source>
        <translation>Stammverzeichnis der Website</translation>
    </message>
    <message>
        <source>&amp;...</source>
        <translation>&amp;...</translation>
    </message>
    <message>
        <source>Choose the root folder</source>
        <translation>Den Stammordner wählen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>PresetCommands</name>
    <message>
        <source>&amp;Add Current Color to Colors List</source>
        <translation>Aktuelle Farbe zur Farbliste &amp;hinzufügen</translation>
    </message>
    <message>
        <source>A&amp;dd Current Scheme to List</source>
        <translation>Aktuelles &amp;Schema zur Liste hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Colors</source>
        <translation>&amp;Farben</translation>
    </message>
    <message>
        <source>List of Colors</source>
        <translation>Liste der Farben</translation>
    </message>
    <message>
        <source>&amp;Organi&amp;ze</source>
        <translation>&amp;Verwalten</translation>
    </message>
    <message>
        <source>&amp;Schemes</source>
        <translation>Sche&amp;mata</translation>
    </message>
    <message>
        <source>List of Schemes</source>
        <translation>Liste der Schemata</translation>
    </message>
    <message>
        <source>Organi&amp;ze</source>
        <translation>&amp;Verwalten</translation>
    </message>
    <message>
        <source>Colors(colors.crs)</source>
        <translation>Farben (colors.crs)</translation>
    </message>
    <message>
        <source>colors</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Schemes(schemes.crs)</source>
        <translation>Schemata (schemes.crs)</translation>
    </message>
    <message>
        <source>schemes</source>
        <translation>Schemata</translation>
    </message>
    <message>
        <source>Enter Color Name: </source>
        <translation>Namen der Farbe eingeben: </translation>
    </message>
    <message>
        <source>The colour was not added to the list.
%1</source>
        <translation>Die Farbe wurde nicht zur Liste hinzugefügt.
%1</translation>
    </message>
    <message>
        <source>The colours were not added to the list.
%1</source>
        <translation>Die Farben wurden nicht zur Liste hinzugefügt.
%1</translation>
    </message>
    <message>
        <source>Enter Scheme Name: </source>
        <translation>Namen des Schemas eingeben: </translation>
    </message>
    <message>
        <source>The scheme was not added to the list.
%1</source>
        <translation>Das Schema wurde nicht zur Liste hinzugefügt.
%1</translation>
    </message>
    <message>
        <source>%1 file is missing, Contact the Author (%2) for a copy.   The %3 menu will not be accessible</source>
        <translation>Die Datei %1 fehlt. Bitten Sie den Autor (%2) um eine Kopie.   Das Menü %3 ist nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>The menu of %1 could not be filled.
%2</source>
        <translation>Das Menü der %1 konnte nicht gefüllt werden.
%2</translation>
    </message>
</context>
<context>
    <name>RecordFile</name>
    <message>
        <source>&quot;%1&quot; could not be read: %2</source>
        <translation>„%1“ konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be saved: %2</source>
        <translation>„%1“ konnte nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Es ist keine reguläre Datei.</translation>
    </message>
    <message>
        <source>It holds %1 bytes; this program reads record files of up to 1 MiB (%2 bytes) and leaves larger ones as they are.</source>
        <translation>Sie enthält %1 Byte; dieses Programm liest Datensatzdateien bis 1 MiB (%2 Byte) und lässt größere, wie sie sind.</translation>
    </message>
    <message numerus="yes">
        <source>It would hold %n entries; a file of up to 1 MiB, the most this program reads, holds %1. Remove some first.</source>
        <translation>
            <numerusform>Sie enthielte %n Eintrag; eine Datei bis 1 MiB, das Meiste, was dieses Programm liest, fasst %1. Entfernen Sie zuerst einige.</numerusform>
            <numerusform>Sie enthielte %n Einträge; eine Datei bis 1 MiB, das Meiste, was dieses Programm liest, fasst %1. Entfernen Sie zuerst einige.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <source>The file could not be written completely.</source>
        <translation>Die Datei konnte nicht vollständig geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>ScaleWindow</name>
    <message>
        <source>none of this hue</source>
        <translation>keine dieses Farbtons</translation>
    </message>
    <message>
        <source>Generate Scale</source>
        <translation>Farbskala erzeugen</translation>
    </message>
    <message>
        <source>&amp;Selected Colour</source>
        <translation>&amp;Gewählte Farbe</translation>
    </message>
    <message>
        <source>none: no dark variant</source>
        <translation>keiner: keine dunkle Variante</translation>
    </message>
    <message>
        <source>Twelve steps</source>
        <translation>Zwölf Stufen</translation>
    </message>
    <message>
        <source>Tailwind, 50 to 950</source>
        <translation>Tailwind, 50 bis 950</translation>
    </message>
    <message>
        <source>The ratios below</source>
        <translation>Die Verhältnisse unten</translation>
    </message>
    <message>
        <source>&amp;Key colour:</source>
        <translation>&amp;Grundfarbe:</translation>
    </message>
    <message>
        <source>&amp;Background:</source>
        <translation>&amp;Hintergrund:</translation>
    </message>
    <message>
        <source>&amp;Dark background:</source>
        <translation>&amp;Dunkler Hintergrund:</translation>
    </message>
    <message>
        <source>S&amp;teps:</source>
        <translation>S&amp;tufen:</translation>
    </message>
    <message>
        <source>&amp;Ratios:</source>
        <translation>&amp;Verhältnisse:</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>The scale</source>
        <translation>Die Skala</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Verhältnis</translation>
    </message>
    <message>
        <source>Dark variant</source>
        <translation>Dunkle Variante</translation>
    </message>
    <message>
        <source>Copy &amp;CSS</source>
        <translation>&amp;CSS kopieren</translation>
    </message>
    <message>
        <source>custom properties</source>
        <translation>Custom Properties</translation>
    </message>
    <message>
        <source>Copy Tail&amp;wind</source>
        <translation>Tail&amp;wind kopieren</translation>
    </message>
    <message>
        <source>a Tailwind theme</source>
        <translation>Tailwind-Theme</translation>
    </message>
    <message>
        <source>Copy Design T&amp;okens</source>
        <translation>Design-T&amp;okens kopieren</translation>
    </message>
    <message>
        <source>design tokens</source>
        <translation>Design-Tokens</translation>
    </message>
    <message>
        <source>&amp;Add to Colors</source>
        <translation>Zu den &amp;Farben hinzufügen</translation>
    </message>
    <message>
        <source>Save &amp;Palette...</source>
        <translation>&amp;Palette speichern...</translation>
    </message>
    <message>
        <source>Save Scale as Palette</source>
        <translation>Skala als Palette speichern</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The key colour is no colour: write it as CSS does, #3B82F6 or rebeccapurple.</source>
        <translation>Die Grundfarbe ist keine Farbe: Schreiben Sie sie wie in CSS, #3B82F6 oder rebeccapurple.</translation>
    </message>
    <message>
        <source>The background is no colour: write it as CSS does, #FFFFFF or white.</source>
        <translation>Der Hintergrund ist keine Farbe: Schreiben Sie ihn wie in CSS, #FFFFFF oder white.</translation>
    </message>
    <message>
        <source>The dark background is no colour: write it as CSS does, or leave it empty.</source>
        <translation>Der dunkle Hintergrund ist keine Farbe: Schreiben Sie ihn wie in CSS, oder lassen Sie das Feld leer.</translation>
    </message>
    <message>
        <source>The name must start with a letter and hold only letters, digits, - and _.</source>
        <translation>Der Name muss mit einem Buchstaben beginnen und darf nur Buchstaben, Ziffern, - und _ enthalten.</translation>
    </message>
    <message>
        <source>Making the scale...</source>
        <translation>Die Skala wird erzeugt...</translation>
    </message>
    <message numerus="yes">
        <source>No colour of this hue reaches %n of the targets on its background.</source>
        <translation>
            <numerusform>Keine Farbe dieses Farbtons erreicht %n der Ziele auf ihrem Hintergrund.</numerusform>
            <numerusform>Keine Farbe dieses Farbtons erreicht %n der Ziele auf ihrem Hintergrund.</numerusform>
        </translation>
    </message>
    <message>
        <source>The scale is on the clipboard as %1.</source>
        <translation>Die Skala liegt als %1 in der Zwischenablage.</translation>
    </message>
</context>
<context>
    <name>SchemeReader</name>
    <message>
        <source>The clipboard holds more than 1 MiB of text, far more than a page&apos;s colours; it was not read.</source>
        <translation>Die Zwischenablage enthält mehr als 1 MiB Text, weit mehr als die Farben einer Seite; sie wurde nicht gelesen.</translation>
    </message>
    <message>
        <source>No page colours found on the clipboard.</source>
        <translation>In der Zwischenablage wurden keine Seitenfarben gefunden.</translation>
    </message>
    <message>
        <source>These page colours could not be read and were left as they are: %1.</source>
        <translation>Diese Seitenfarben konnten nicht gelesen werden und bleiben, wie sie sind: %1.</translation>
    </message>
    <message>
        <source>Transparency was ignored: the page colours are taken as fully opaque.</source>
        <translation>Die Transparenz wurde übergangen: Die Seitenfarben gelten als vollständig deckend.</translation>
    </message>
    <message>
        <source>text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>visited link</source>
        <translation>besuchter Link</translation>
    </message>
    <message>
        <source>active link</source>
        <translation>aktiver Link</translation>
    </message>
    <message>
        <source>hover</source>
        <translation>Hover</translation>
    </message>
    <message>
        <source>background</source>
        <translation>Hintergrund</translation>
    </message>
</context>
<context>
    <name>ScreenColorPicker</name>
    <message>
        <source>Not available: the program shows no windows on a screen (platform &quot;%1&quot;).</source>
        <translation>Nicht verfügbar: Das Programm zeigt keine Fenster auf einem Bildschirm (Plattform „%1“).</translation>
    </message>
    <message>
        <source>Asking the desktop whether it can pick colors...</source>
        <translation>Die Arbeitsumgebung wird gefragt, ob sie Farben wählen kann...</translation>
    </message>
    <message>
        <source>Not available: the desktop offers no color picker (XDG desktop portal with PickColor) and does not let programs read the screen.</source>
        <translation>Nicht verfügbar: Die Arbeitsumgebung bietet keine Farbauswahl (XDG-Desktop-Portal mit PickColor) und lässt Programme den Bildschirm nicht lesen.</translation>
    </message>
</context>
<context>
    <name>ScreenGrabPicker</name>
    <message>
        <source>Pick Color from Screen</source>
        <translation>Farbe vom Bildschirm holen</translation>
    </message>
</context>
<context>
    <name>SettingsRecord</name>
    <message>
        <source>The preferences could not be read from &quot;%1&quot;: It is not a regular file.</source>
        <translation>Die Einstellungen konnten nicht aus „%1“ gelesen werden: Es ist keine reguläre Datei.</translation>
    </message>
    <message>
        <source>The preferences could not be read from &quot;%1&quot;: %2</source>
        <translation>Die Einstellungen konnten nicht aus „%1“ gelesen werden: %2</translation>
    </message>
    <message>
        <source>The preferences could not be saved to &quot;%1&quot;: %2</source>
        <translation>Die Einstellungen konnten nicht in „%1“ gespeichert werden: %2</translation>
    </message>
</context>
<context>
    <name>StyleSheetCommands</name>
    <message>
        <source>&amp;Open Stylesheet...</source>
        <translation>Stylesheet ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Recent S&amp;tylesheets</source>
        <translation>&amp;Zuletzt geöffnete Stylesheets</translation>
    </message>
    <message>
        <source>Sa&amp;ve Stylesheet</source>
        <translation>Stylesheet spei&amp;chern</translation>
    </message>
    <message>
        <source>Save Stylesheet &amp;As...</source>
        <translation>Stylesheet speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Re&amp;load Stylesheet</source>
        <translation>Stylesheet &amp;neu laden</translation>
    </message>
    <message>
        <source>Close Styles&amp;heet</source>
        <translation>Stylesheet schl&amp;ießen</translation>
    </message>
    <message>
        <source>Stylesheet Colo&amp;urs...</source>
        <translation>Stylesheet-Fa&amp;rben...</translation>
    </message>
    <message>
        <source>Dar&amp;k Scheme</source>
        <translation>&amp;Dunkles Schema</translation>
    </message>
    <message>
        <source>%1 was deleted or moved away by another program. Save Stylesheet writes it again.</source>
        <translation>%1 wurde von einem anderen Programm gelöscht oder verschoben. „Stylesheet speichern“ schreibt es neu.</translation>
    </message>
    <message>
        <source>Point %1 Colour</source>
        <translation>Farbe für %1 zuordnen</translation>
    </message>
    <message>
        <source>Dark Scheme</source>
        <translation>Dunkles Schema</translation>
    </message>
    <message>
        <source>Light Scheme</source>
        <translation>Helles Schema</translation>
    </message>
    <message>
        <source>%1 has changes that are not saved. Save them?</source>
        <translation>%1 hat Änderungen, die nicht gespeichert sind. Speichern?</translation>
    </message>
    <message>
        <source>%1 gives none of the page&apos;s colours (body, a, a:link, a:visited, a:hover, a:active). Colours you set are added to it as new rules when you save.</source>
        <translation>%1 gibt keine der Seitenfarben an (body, a, a:link, a:visited, a:hover, a:active). Farben, die Sie setzen, werden beim Speichern als neue Regeln hinzugefügt.</translation>
    </message>
    <message>
        <source>Open Stylesheet</source>
        <translation>Stylesheet öffnen</translation>
    </message>
    <message>
        <source>%1 was changed by another program. Reload it and lose the changes made here?</source>
        <translation>%1 wurde von einem anderen Programm geändert. Neu laden und die hier gemachten Änderungen verwerfen?</translation>
    </message>
    <message>
        <source>Reload Stylesheet</source>
        <translation>Stylesheet neu laden</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was read. Save over those changes?</source>
        <translation>%1 wurde von einem anderen Programm geändert, seit es gelesen wurde. Über diese Änderungen speichern?</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 gespeichert</translation>
    </message>
    <message>
        <source>%1 gives the %2 colour in a way that cannot be edited here (such as transparent, currentColor or color-mix()); it was left as the sheet has it.</source>
        <translation>%1 gibt die Farbe für %2 in einer Weise an, die hier nicht bearbeitet werden kann (etwa transparent, currentColor oder color-mix()); sie bleibt, wie das Stylesheet sie angibt.</translation>
    </message>
    <message>
        <source>Save Stylesheet As</source>
        <translation>Stylesheet speichern unter</translation>
    </message>
    <message>
        <source>Reload %1 from the disk and lose the changes that are not saved?</source>
        <translation>%1 neu vom Datenträger laden und die nicht gespeicherten Änderungen verwerfen?</translation>
    </message>
    <message>
        <source>Style Sheets|*.css;*.scss|All Files|*.*</source>
        <translation>Stylesheets|*.css;*.scss|Alle Dateien|*.*</translation>
    </message>
</context>
<context>
    <name>StyleSheetFile</name>
    <message>
        <source>%1 is larger than 4 MiB, far larger than a style sheet; it was not opened.</source>
        <translation>%1 ist größer als 4 MiB, weit größer als ein Stylesheet; es wurde nicht geöffnet.</translation>
    </message>
    <message>
        <source>%1 is no text file; it was not opened.</source>
        <translation>%1 ist keine Textdatei; sie wurde nicht geöffnet.</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text; it was not opened. Save it as UTF-8 and open it again.</source>
        <translation>%1 ist kein UTF-8-Text; es wurde nicht geöffnet. Speichern Sie es als UTF-8 und öffnen Sie es erneut.</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 existiert nicht.</translation>
    </message>
    <message>
        <source>%1 is no regular file; it was not opened.</source>
        <translation>%1 ist keine reguläre Datei; sie wurde nicht geöffnet.</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>%1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 was not saved: the %2 colour could not be written into it. It seems to end inside an unfinished rule, comment or string; finish it in an editor and save again.</source>
        <translation>%1 wurde nicht gespeichert: Die Farbe für %2 konnte nicht hineingeschrieben werden. Es scheint in einer unvollendeten Regel, einem Kommentar oder einer Zeichenkette zu enden; vervollständigen Sie es in einem Editor und speichern Sie erneut.</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2</source>
        <translation>%1 konnte nicht gespeichert werden: %2</translation>
    </message>
</context>
<context>
    <name>StyleSheetWindow</name>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Visited link</source>
        <translation>Besuchter Link</translation>
    </message>
    <message>
        <source>Active link</source>
        <translation>Aktiver Link</translation>
    </message>
    <message>
        <source>Hover</source>
        <translation>Hover</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Given by</source>
        <translation>Angegeben durch</translation>
    </message>
    <message>
        <source>Line (defined)</source>
        <translation>Zeile (definiert)</translation>
    </message>
    <message>
        <source>Written as</source>
        <translation>Geschrieben als</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>written in a way that cannot be edited here</source>
        <translation>so geschrieben, dass es hier nicht bearbeitet werden kann</translation>
    </message>
    <message>
        <source>not in the sheet: saving adds a rule</source>
        <translation>nicht im Stylesheet: Speichern fügt eine Regel hinzu</translation>
    </message>
    <message>
        <source>%1 { %2 }, which cannot be edited here</source>
        <translation>%1 { %2 }, das hier nicht bearbeitet werden kann</translation>
    </message>
    <message>
        <source>Stylesheet Colours</source>
        <translation>Stylesheet-Farben</translation>
    </message>
    <message>
        <source>Where the style sheet gives each colour</source>
        <translation>Wo das Stylesheet jede Farbe angibt</translation>
    </message>
    <message>
        <source>&amp;Light scheme</source>
        <translation>&amp;Helles Schema</translation>
    </message>
    <message>
        <source>&amp;Dark scheme</source>
        <translation>&amp;Dunkles Schema</translation>
    </message>
    <message>
        <source>&amp;Point at Another Declaration...</source>
        <translation>&amp;Andere Deklaration zuordnen...</translation>
    </message>
    <message>
        <source>No style sheet is open. File &gt; Open Stylesheet opens one.</source>
        <translation>Kein Stylesheet ist geöffnet. Datei &gt; Stylesheet öffnen öffnet eines.</translation>
    </message>
    <message>
        <source>The dark scheme of %1</source>
        <translation>Das dunkle Schema von %1</translation>
    </message>
    <message>
        <source>%1 gives none of the page&apos;s colours.</source>
        <translation>%1 gibt keine der Seitenfarben an.</translation>
    </message>
    <message>
        <source>%1 gives all six of the page&apos;s colours.</source>
        <translation>%1 gibt alle sechs Seitenfarben an.</translation>
    </message>
    <message numerus="yes">
        <source>%1 gives %n of the page&apos;s six colours.</source>
        <translation>
            <numerusform>%1 gibt %n der sechs Seitenfarben an.</numerusform>
            <numerusform>%1 gibt %n der sechs Seitenfarben an.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StyleTagWindow</name>
    <message>
        <source>&lt;Style&gt; Tag</source>
        <translation>&lt;Style&gt;-Tag</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation>&amp;Format:</translation>
    </message>
    <message>
        <source>&amp;Colours:</source>
        <translation>&amp;Farben:</translation>
    </message>
    <message>
        <source>&amp;Dark variant from scheme:</source>
        <translation>&amp;Dunkle Variante aus Schema:</translation>
    </message>
    <message>
        <source>Save &amp;Palette...</source>
        <translation>&amp;Palette speichern...</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keine)</translation>
    </message>
    <message>
        <source>Save Page Colours as Palette</source>
        <translation>Seitenfarben als Palette speichern</translation>
    </message>
</context>
<context>
    <name>TagPanel</name>
    <message>
        <source>Body tag</source>
        <translation>Body-Tag</translation>
    </message>
    <message>
        <source>The page&apos;s body tag, to paste into the page (Ctrl+B copies it)</source>
        <translation>Das Body-Tag der Seite, zum Einfügen in die Seite (Strg+B kopiert es)</translation>
    </message>
</context>
<context>
    <name>VisionCommands</name>
    <message>
        <source>Simulate Colour V&amp;ision</source>
        <translation>&amp;Farbsehen simulieren</translation>
    </message>
    <message>
        <source>&amp;Normal Vision</source>
        <translation>&amp;Normales Sehen</translation>
    </message>
    <message>
        <source>&amp;Protanopia</source>
        <translation>&amp;Protanopie</translation>
    </message>
    <message>
        <source>&amp;Deuteranopia</source>
        <translation>&amp;Deuteranopie</translation>
    </message>
    <message>
        <source>&amp;Tritanopia</source>
        <translation>&amp;Tritanopie</translation>
    </message>
    <message>
        <source>&amp;Achromatopsia</source>
        <translation>&amp;Achromatopsie</translation>
    </message>
</context>
<context>
    <name>VisionMode</name>
    <message>
        <source>Normal vision</source>
        <translation>Normales Sehen</translation>
    </message>
    <message>
        <source>Protanopia</source>
        <translation>Protanopie</translation>
    </message>
    <message>
        <source>Deuteranopia</source>
        <translation>Deuteranopie</translation>
    </message>
    <message>
        <source>Tritanopia</source>
        <translation>Tritanopie</translation>
    </message>
    <message>
        <source>Achromatopsia</source>
        <translation>Achromatopsie</translation>
    </message>
</context>
<context>
    <name>WindowLayout</name>
    <message>
        <source>Always on &amp;top</source>
        <translation>Immer im &amp;Vordergrund</translation>
    </message>
    <message>
        <source>&amp;Advanced Mode</source>
        <translation>E&amp;rweiterter Modus</translation>
    </message>
    <message>
        <source>&amp;Classic Mode</source>
        <translation>Kl&amp;assischer Modus</translation>
    </message>
    <message>
        <source>&amp;Switch to Mini Mode</source>
        <translation>In den &amp;Minimodus wechseln</translation>
    </message>
    <message>
        <source>Switch to Full Mode</source>
        <translation>In den vollen Modus wechseln</translation>
    </message>
    <message>
        <source>&amp;On Top</source>
        <translation>&amp;Oben</translation>
    </message>
    <message>
        <source>Keep the window above the other windows</source>
        <translation>Das Fenster über den anderen Fenstern halten</translation>
    </message>
    <message>
        <source>&amp;R</source>
        <translation>&amp;R</translation>
    </message>
    <message>
        <source>&amp;Red</source>
        <translation>&amp;Rot</translation>
    </message>
    <message>
        <source>&amp;G</source>
        <translation>&amp;G</translation>
    </message>
    <message>
        <source>&amp;Green</source>
        <translation>&amp;Grün</translation>
    </message>
    <message>
        <source>&amp;B</source>
        <translation>&amp;B</translation>
    </message>
    <message>
        <source>&amp;Blue</source>
        <translation>&amp;Blau</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Textfarbe</translation>
    </message>
    <message>
        <source>Text Color (ABCDEFGHIJKLMNOPQ)</source>
        <translation>Textfarbe (ABCDEFGHIJKLMNOPQ)</translation>
    </message>
    <message>
        <source>Link Color</source>
        <translation>Linkfarbe</translation>
    </message>
    <message>
        <source>Link Color (ABCDEFGHIJKLMNOPQ)</source>
        <translation>Linkfarbe (ABCDEFGHIJKLMNOPQ)</translation>
    </message>
    <message>
        <source>Visited Link</source>
        <translation>Besuchter Link</translation>
    </message>
    <message>
        <source>Visited Link Color (ABCDEFGHIJKL)</source>
        <translation>Besuchter Link (ABCDEFGHIJKL)</translation>
    </message>
    <message>
        <source>Active Link</source>
        <translation>Aktiver Link</translation>
    </message>
    <message>
        <source>Active Link Color (ABCDEFGHIJKL)</source>
        <translation>Aktiver Link (ABCDEFGHIJKL)</translation>
    </message>
    <message>
        <source>&lt;&lt; Classic</source>
        <translation>&lt;&lt; Klassisch</translation>
    </message>
    <message>
        <source>Advanced &gt;&gt;</source>
        <translation>Erweitert &gt;&gt;</translation>
    </message>
</context>
<context>
    <name>audit</name>
    <message>
        <source>Checks the colour contrast of style sheets (.css, .scss) and of the &lt;style&gt; elements of web pages (.html, .htm) as WCAG 2.2 measures it: text, links, visited, active and hover links on their background, in the light scheme and in a dark one where the file has it, and links that are not underlined against the text.
Exit status: 0 when every pair passes, 1 when one fails, 2 when a file cannot be read, an option is wrong or the report cannot be written.</source>
        <translation>Prüft den Farbkontrast von Stylesheets (.css, .scss) und der &lt;style&gt;-Elemente von Webseiten (.html, .htm), wie WCAG 2.2 ihn misst: Text, Links, besuchte, aktive und Hover-Links auf ihrem Hintergrund, im hellen Schema und in einem dunklen, wo die Datei eines hat, und Links, die nicht unterstrichen sind, gegen den Text.
Exit-Status: 0, wenn jedes Paar besteht, 1, wenn eines verfehlt, 2, wenn eine Datei nicht gelesen werden kann, eine Option falsch ist oder der Bericht nicht geschrieben werden kann.</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Diese Hilfe anzeigen.</translation>
    </message>
    <message>
        <source>AA (4.5:1, the default) or AAA (7:1).</source>
        <translation>AA (4.5:1, die Vorgabe) oder AAA (7:1).</translation>
    </message>
    <message>
        <source>text (the default), json or sarif.</source>
        <translation>text (die Vorgabe), json oder sarif.</translation>
    </message>
    <message>
        <source>Write the report to &lt;file&gt;, not to the output.</source>
        <translation>Den Bericht in &lt;file&gt; schreiben, nicht in die Ausgabe.</translation>
    </message>
    <message>
        <source>The command.</source>
        <translation>Der Befehl.</translation>
    </message>
    <message>
        <source>Style sheets and web pages to check.</source>
        <translation>Zu prüfende Stylesheets und Webseiten.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Colours and tags for web pages.</source>
        <translation>Farben und Tags für Webseiten.</translation>
    </message>
    <message>
        <source>Keep the data files in &lt;directory&gt;.</source>
        <translation>Die Datendateien in &lt;directory&gt; halten.</translation>
    </message>
    <message>
        <source>directory</source>
        <translation>directory</translation>
    </message>
    <message>
        <source>Open the Contrast window.</source>
        <translation>Das Kontrastfenster öffnen.</translation>
    </message>
    <message>
        <source>Start by choosing a style sheet to open.</source>
        <translation>Mit der Wahl eines zu öffnenden Stylesheets beginnen.</translation>
    </message>
    <message>
        <source>A style sheet (.css or .scss) to open.</source>
        <translation>Ein zu öffnendes Stylesheet (.css oder .scss).</translation>
    </message>
</context>
<context>
    <name>scale</name>
    <message>
        <source>Makes a scale of colours of the key colour&apos;s hue, one for each contrast ratio asked for against the background (and the same against a dark background), as WCAG 2.2 measures contrast after rounding to 8 bits.
Exit status: 0, or 2 when an option or a colour is wrong or the scale cannot be written.</source>
        <translation>Erzeugt eine Skala von Farben im Farbton der Grundfarbe, eine für jedes gewünschte Kontrastverhältnis gegen den Hintergrund (und dasselbe gegen einen dunklen Hintergrund), wie WCAG 2.2 den Kontrast nach dem Runden auf 8 Bit misst.
Exit-Status: 0, oder 2, wenn eine Option oder eine Farbe falsch ist oder die Skala nicht geschrieben werden kann.</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Diese Hilfe anzeigen.</translation>
    </message>
    <message>
        <source>The colour whose hue the scale has (any CSS colour).</source>
        <translation>Die Farbe, deren Farbton die Skala hat (jede CSS-Farbe).</translation>
    </message>
    <message>
        <source>The background the ratios are measured on.</source>
        <translation>Der Hintergrund, auf dem die Verhältnisse gemessen werden.</translation>
    </message>
    <message>
        <source>A dark background, for the scale&apos;s dark variant.</source>
        <translation>Ein dunkler Hintergrund, für die dunkle Variante der Skala.</translation>
    </message>
    <message>
        <source>The contrast ratios, rising: 1.5,3,4.5,7.</source>
        <translation>Die Kontrastverhältnisse, steigend: 1.5,3,4.5,7.</translation>
    </message>
    <message>
        <source>12 (the default: twelve steps) or tailwind (50 to 950).</source>
        <translation>12 (die Vorgabe: zwölf Stufen) oder tailwind (50 bis 950).</translation>
    </message>
    <message>
        <source>json (the default), css, tailwind or tokens.</source>
        <translation>json (die Vorgabe), css, tailwind oder tokens.</translation>
    </message>
    <message>
        <source>The name of the variables and tokens (scale).</source>
        <translation>Der Name der Variablen und Tokens (scale).</translation>
    </message>
    <message>
        <source>The command.</source>
        <translation>Der Befehl.</translation>
    </message>
</context>
</TS>
