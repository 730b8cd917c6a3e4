<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ChartMenu</name>
    <message>
        <location filename="../charts/export.cpp" line="+36"/>
        <source>PNG picture (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>PDF document (*.pdf)</source>
        <translation>PDF-Dokument (*.pdf)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>CSV table (*.csv)</source>
        <translation>CSV-Tabelle (*.csv)</translation>
    </message>
    <message>
        <location filename="../charts/chartinfo.cpp" line="+18"/>
        <source>light source</source>
        <translation>Lichtquelle</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>carbon dioxide</source>
        <translation>Kohlenstoffdioxid</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>distance</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <location filename="../charts/export.cpp" line="+83"/>
        <source>Oxygen rate (%)</source>
        <translation>Sauerstoffbildung (%)</translation>
    </message>
    <message>
        <location filename="../charts/chartinfo.cpp" line="-34"/>
        <source>Light source</source>
        <translation>Lichtquelle</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Carbon dioxide (arbitrary units)</source>
        <translation>Kohlenstoffdioxid (willkürliche Einheiten)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Temperature (C)</source>
        <translation>Temperatur (°C)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Distance (cm)</source>
        <translation>Abstand (cm)</translation>
    </message>
    <message>
        <location filename="../charts/export.cpp" line="+39"/>
        <location line="+1"/>
        <location line="+17"/>
        <location line="+5"/>
        <location line="+2"/>
        <source>The chart</source>
        <translation>Das Diagramm</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>the page could not be begun</source>
        <translation>die Seite konnte nicht begonnen werden</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the page could not be finished</source>
        <translation>die Seite konnte nicht fertiggestellt werden</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The readings</source>
        <translation>Die Messwerttabelle</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Copy chart</source>
        <translation>Diagramm kopieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save chart as...</source>
        <translation>Diagramm speichern unter...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy readings</source>
        <translation>Messwerte kopieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save readings as...</source>
        <translation>Messwerte speichern unter...</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Save chart as</source>
        <translation>Diagramm speichern unter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 chart</source>
        <translation>Diagramm %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Save readings as</source>
        <translation>Messwerte speichern unter</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 readings</source>
        <translation>Messwerte %1</translation>
    </message>
</context>
<context>
    <name>Charts</name>
    <message>
        <location filename="../charts/chartinfo.cpp" line="+13"/>
        <source>Candle</source>
        <translation>Kerze</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <location filename="../charts/printing.cpp" line="+57"/>
        <location line="+57"/>
        <location filename="../charts/screencharts.cpp" line="+97"/>
        <source>Oxygen</source>
        <translation>O₂-Rate</translation>
    </message>
    <message>
        <location line="-56"/>
        <location line="+57"/>
        <location filename="../charts/screencharts.cpp" line="+1"/>
        <source>Rate %</source>
        <translation>in %</translation>
    </message>
    <message>
        <location line="-20"/>
        <location filename="../charts/screencharts.cpp" line="-32"/>
        <source>Plot of oxygen rate against light source</source>
        <translation>Sauerstoffbildung und Lichtquelle</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Plot of oxygen rate against carbon dioxide</source>
        <translation>Sauerstoffbildung und Kohlenstoffdioxid</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Carbon dioxide level (arbitrary units)</source>
        <translation>Kohlenstoffdioxid-Stufe (willkürliche Einheiten)</translation>
    </message>
    <message>
        <location line="+20"/>
        <location filename="../charts/screencharts.cpp" line="+5"/>
        <source>Plot of oxygen rate against temperature</source>
        <translation>Sauerstoffbildung und Temperatur</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../charts/screencharts.cpp" line="+1"/>
        <source>temperature (C)</source>
        <translation>Temperatur (°C)</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Plot of oxygen rate against light intensity</source>
        <translation>Sauerstoffbildung und Lichtstärke</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>distance(cm)</source>
        <translation>Abstand (cm)</translation>
    </message>
    <message>
        <location filename="../charts/screencharts.cpp" line="-4"/>
        <source>Plot of oxygen rate against Carbon Dioxide</source>
        <translation>Sauerstoffbildung und Kohlenstoffdioxid</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Carbon Dioxide (arbitrary units)</source>
        <translation>Kohlenstoffdioxid (willkürliche Einheiten)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Plot of oxygen rate against distance</source>
        <translation>Sauerstoffbildung und Abstand</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>distance (cm)</source>
        <translation>Abstand (cm)</translation>
    </message>
</context>
<context>
    <name>DialogButtons</name>
    <message>
        <location filename="../dialogs/dialogparts.cpp" line="+13"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <location filename="../platform/widgets/errorreport.cpp" line="+23"/>
        <source>Vodrin - Brenquist School</source>
        <translation>Vodrin - Brenquist-Schule</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <location filename="../platform/core/checked.h" line="+41"/>
        <source>Division by zero</source>
        <translation>Division durch null</translation>
    </message>
    <message>
        <location filename="../platform/core/errortypes.h" line="+25"/>
        <source>Range check error</source>
        <translation>Bereichsfehler</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Integer overflow</source>
        <translation>Ganzzahlüberlauf</translation>
    </message>
    <message>
        <location filename="../platform/widgets/errorreport.h" line="+34"/>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>LightSource</name>
    <message>
        <location filename="../simulation/core/model.cpp" line="+20"/>
        <source>White light</source>
        <translation>Weißes Licht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Candle</source>
        <translation>Kerze</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>green light</source>
        <translation>grünes Licht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>blue light</source>
        <translation>blaues Licht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>red light</source>
        <translation>rotes Licht</translation>
    </message>
</context>
<context>
    <name>ModalDialog</name>
    <message>
        <location filename="../platform/widgets/modaldialog.cpp" line="+199"/>
        <source>Esc does not close this box. Press Enter to close it.</source>
        <translation>Esc schließt dieses Fenster nicht. Drücke die Eingabetaste, um es zu schließen.</translation>
    </message>
</context>
<context>
    <name>NumberConversion</name>
    <message>
        <location filename="../platform/core/numconv.cpp" line="+21"/>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>„%1“ ist keine gültige Zahl</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&apos;%1&apos; is too large a number</source>
        <translation>„%1“ ist eine zu große Zahl</translation>
    </message>
    <message>
        <location line="+103"/>
        <source>&apos;%1&apos; is out of range (-2147483648 to 2147483647)</source>
        <translation>„%1“ liegt außerhalb des Bereichs (-2147483648 bis 2147483647)</translation>
    </message>
</context>
<context>
    <name>PrintMessage</name>
    <message>
        <location filename="../platform/printing/core/printmessages.cpp" line="+11"/>
        <source>Details: %1</source>
        <translation>Details: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The printing system is not installed, so nothing can be printed. Ask your teacher to install it.</source>
        <translation>Das Drucksystem ist nicht installiert, deshalb kann nichts gedruckt werden. Bitte deine Lehrkraft, es zu installieren.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Printing is not available in this copy of Vodrin.</source>
        <translation>Drucken ist in dieser Ausgabe von Vodrin nicht möglich.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>There is no printer to print on. Install a printer and make it the default one.</source>
        <translation>Es gibt keinen Drucker. Installiere einen Drucker und mache ihn zum Standarddrucker.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The print server is not running, so nothing can be printed. Ask your teacher to start it.</source>
        <translation>Der Druckserver läuft nicht, deshalb kann nichts gedruckt werden. Bitte deine Lehrkraft, ihn zu starten.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The print server does not answer, so nothing was printed. Try again later or ask your teacher.</source>
        <translation>Der Druckserver antwortet nicht, deshalb wurde nichts gedruckt. Versuche es später noch einmal oder frage deine Lehrkraft.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>no answer within %1 seconds</source>
        <translation>keine Antwort innerhalb von %1 Sekunden</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The printer %1 does not accept jobs now, so nothing was printed.</source>
        <translation>Der Drucker %1 nimmt gerade keine Aufträge an, deshalb wurde nichts gedruckt.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The page could not be handed over to the printer %1. Try again.</source>
        <translation>Die Seite konnte nicht an den Drucker %1 übergeben werden. Versuche es noch einmal.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The printer %1 could not begin the page</source>
        <translation>Der Drucker %1 konnte die Seite nicht beginnen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The page for the printer %1 could not be finished</source>
        <translation>Die Seite für den Drucker %1 konnte nicht fertiggestellt werden</translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <location filename="../charts/export.cpp" line="-209"/>
        <location filename="../platform/widgets/savefile.cpp" line="+13"/>
        <source>%1 could not be saved as %2: %3</source>
        <translation>%1 konnte nicht als %2 gespeichert werden: %3</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <location filename="../dialogs/taboutbox.cpp" line="+9"/>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Vodrin simulator program</source>
        <translation>Simulationsprogramm Vodrin</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Copyright © Brenquist School, Science Department.</source>
        <translation>Copyright © Brenquist-Schule, Fachbereich Naturwissenschaften.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Questions, ideas and reports of faults are welcome: please pass them to the Science Department of Brenquist School.</source>
        <translation>Fragen, Ideen und Fehlermeldungen sind willkommen: Bitte gib sie an den Fachbereich Naturwissenschaften der Brenquist-Schule weiter.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This program may be copied and given to other schools free of charge, provided that it is passed on whole and unchanged. It may not be sold.</source>
        <translation>Dieses Programm darf kopiert und kostenlos an andere Schulen weitergegeben werden, wenn es vollständig und unverändert bleibt. Es darf nicht verkauft werden.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>It is supplied as it is, without any warranty. Parts made by others come with licences of their own.</source>
        <translation>Es wird so geliefert, wie es ist, ohne jede Gewährleistung. Teile von anderen Urhebern stehen unter eigenen Lizenzen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Made at Brenquist School for its biology lessons.</source>
        <translation>Entstanden an der Brenquist-Schule für ihren Biologieunterricht.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>About Vodrin</source>
        <translation>Über Vodrin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Program icon: a flask with bubbles and a water plant</source>
        <translation>Programmsymbol: ein Kolben mit Bläschen und einer Wasserpflanze</translation>
    </message>
</context>
<context>
    <name>TAboutCO2</name>
    <message>
        <location filename="../dialogs/taboutco2.cpp" line="+10"/>
        <source> About Carbon Dioxide</source>
        <translation> Über Kohlenstoffdioxid</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Plants use up carbon dioxide from the air or water around them.  Adding more should help the plant to live and create oxygen, but too much can damage the plant.</source>
        <translation>Pflanzen nehmen Kohlenstoffdioxid aus der Luft oder dem Wasser um sie herum auf.  Mehr davon sollte der Pflanze beim Leben und bei der Sauerstoffbildung helfen, aber zu viel kann ihr schaden.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>About carbon dioxide</source>
        <translation>Über Kohlenstoffdioxid</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Apparatus: pondweed under a funnel in a beaker of water</source>
        <translation>Versuchsaufbau: Wasserpest unter einem Trichter in einem Becherglas mit Wasser</translation>
    </message>
</context>
<context>
    <name>TAboutLight</name>
    <message>
        <location filename="../dialogs/taboutlight.cpp" line="+10"/>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Light that falls on the leaf gives the plant energy.  This is a chemical reaction, as shown below, so it should work better with more light, until it reaches a limit.  Some light sources are more energetic than others.....</source>
        <translation>Licht, das auf das Blatt fällt, gibt der Pflanze Energie.  Unten steht die chemische Reaktion: Mit mehr Licht sollte sie besser ablaufen, bis eine Grenze erreicht ist.  Manche Lichtquellen liefern mehr Energie als andere.....</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>About light</source>
        <translation>Über Licht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>carbon dioxide plus water gives oxygen plus sugars</source>
        <translation>Kohlenstoffdioxid und Wasser ergeben Sauerstoff und Zucker</translation>
    </message>
</context>
<context>
    <name>TAboutTemp</name>
    <message>
        <location filename="../dialogs/tabouttemp.cpp" line="+15"/>
        <source>About Temperature</source>
        <translation>Über Temperatur</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Many chemical reactions &quot;go&quot; faster at higher temperatures.  This is generally true for photosynthesis, but not always.  Some bright light sources will also heat up the water.</source>
        <translation>Viele chemische Reaktionen „laufen“ bei höherer Temperatur schneller.  Das gilt meist auch für die Fotosynthese, aber nicht immer.  Manche hellen Lichtquellen erwärmen auch das Wasser.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>About temperature</source>
        <translation>Über Temperatur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thermometer at 20 °C</source>
        <translation>Thermometer bei 20 °C</translation>
    </message>
</context>
<context>
    <name>TDisplay</name>
    <message>
        <location filename="../simulation/tdisplay.cpp" line="+112"/>
        <location line="+429"/>
        <source>Vodrin Simulator</source>
        <translation>Vodrin-Simulator</translation>
    </message>
    <message>
        <location line="-362"/>
        <source>Apparatus</source>
        <translation>Versuchsaufbau</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+3"/>
        <source>bubbles</source>
        <translation>Bläschen</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+437"/>
        <source>Thermometer</source>
        <translation>Thermometer</translation>
    </message>
    <message>
        <location line="-428"/>
        <location line="+334"/>
        <source>Oxygen rate</source>
        <translation>Sauer­stoff­bildung</translation>
    </message>
    <message>
        <location line="-331"/>
        <source>Rate of oxygen production</source>
        <translation>Sauerstoffbildung der Wasserpest</translation>
    </message>
    <message>
        <location line="+8"/>
        <source> Added Carbon         Dioxide:</source>
        <translation> Zugegebenes Kohlenstoffdioxid:</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+19"/>
        <source>Click on the arrows to change values</source>
        <translation>Klicke auf die Pfeile, um die Werte zu ändern</translation>
    </message>
    <message>
        <location line="-10"/>
        <location line="+19"/>
        <source>Click to change values</source>
        <translation>Klicke, um die Werte zu ändern</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>Help about adding carbon dioxide</source>
        <translation>Hilfe zum Zugeben von Kohlenstoffdioxid</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Water Temperature:</source>
        <translation>Wassertemperatur:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Help about temperature</source>
        <translation>Hilfe zur Temperatur</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Click picture to change light source</source>
        <translation>Klicke auf das Bild, um die Lichtquelle zu wechseln</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Lamp distance (cm):</source>
        <translation>Lampenabstand (cm):</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Drag or click this</source>
        <translation>Ziehe oder klicke hier</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Help about lamp distance</source>
        <translation>Hilfe zum Lampenabstand</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Program information</source>
        <translation>Informationen zum Programm</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Exit</source>
        <translation>Ende</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click to exit</source>
        <translation>Klicke zum Beenden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Chart</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Display the graphs</source>
        <translation>Diagramme anzeigen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click for general advice</source>
        <translation>Klicke für allgemeine Tipps</translation>
    </message>
    <message>
        <location line="+240"/>
        <source>The arrow buttons beside it change the value: Tab to one and press Space.</source>
        <translation>Die Pfeilknöpfe daneben ändern den Wert: Gehe mit Tab zu einem und drücke die Leertaste.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Added carbon dioxide</source>
        <translation>Zugegebenes Kohlenstoffdioxid</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Water temperature</source>
        <translation>Wassertemperatur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lamp distance</source>
        <translation>Lampenabstand</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Raise carbon dioxide</source>
        <translation>Mehr Kohlenstoffdioxid</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lower carbon dioxide</source>
        <translation>Weniger Kohlenstoffdioxid</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Raise temperature</source>
        <translation>Temperatur erhöhen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lower temperature</source>
        <translation>Temperatur senken</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Lamp distance in centimetres</source>
        <translation>Lampenabstand in Zentimetern</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+8"/>
        <source>Light source: %1, %2 cm away</source>
        <translation>Lichtquelle: %1, %2 cm entfernt</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Apparatus: pondweed under a funnel in a beaker of water</source>
        <translation>Versuchsaufbau: Wasserpest unter einem Trichter in einem Becherglas mit Wasser</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bubbles of oxygen</source>
        <translation>Sauerstoffbläschen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Distance scale, 10 to 200 cm</source>
        <translation>Abstandsskala, 10 bis 200 cm</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Light source: %1.</source>
        <translation>Lichtquelle: %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lamp distance %1 centimetres.</source>
        <translation>Lampenabstand %1 Zentimeter.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Some carbon dioxide has leaked away, now %1.</source>
        <translation>Etwas Kohlenstoffdioxid ist entwichen, jetzt %1.</translation>
    </message>
    <message>
        <location line="-60"/>
        <location line="+61"/>
        <source>Carbon dioxide %1.</source>
        <translation>Kohlenstoffdioxid %1.</translation>
    </message>
    <message>
        <location line="-87"/>
        <source>Press Space on the lamp to change the light source.</source>
        <translation>Drücke auf der Lampe die Leertaste, um die Lichtquelle zu wechseln.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The arrow keys move the lamp.</source>
        <translation>Die Pfeiltasten verschieben die Lampe.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Space changes the light source.</source>
        <translation>Die Leertaste wechselt die Lichtquelle.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Space ends the program.</source>
        <translation>Die Leertaste beendet das Programm.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Space opens the general advice.</source>
        <translation>Die Leertaste öffnet die allgemeinen Tipps.</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+61"/>
        <source>Water temperature %1 degrees.</source>
        <translation>Wassertemperatur %1 Grad.</translation>
    </message>
    <message>
        <location line="-59"/>
        <location line="+2"/>
        <source>Space raises it.</source>
        <translation>Die Leertaste erhöht den Wert.</translation>
    </message>
    <message>
        <location line="-1"/>
        <location line="+2"/>
        <source>Space lowers it.</source>
        <translation>Die Leertaste verringert den Wert.</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>The lamp has warmed the water to %1 degrees.</source>
        <translation>Die Lampe hat das Wasser auf %1 Grad erwärmt.</translation>
    </message>
    <message>
        <location line="-74"/>
        <location line="+78"/>
        <source>Oxygen rate %1 percent.</source>
        <translation>Sauerstoffbildung %1 Prozent.</translation>
    </message>
</context>
<context>
    <name>TGForm</name>
    <message>
        <location filename="../charts/tgform.cpp" line="+109"/>
        <source>Put your readings in these boxes</source>
        <translation>Trage deine Messwerte in diese Felder ein</translation>
    </message>
    <message>
        <location line="+93"/>
        <location line="+472"/>
        <source>Graph Form</source>
        <translation>Diagramme</translation>
    </message>
    <message>
        <location filename="../charts/chartinfo.cpp" line="-62"/>
        <source>Light source</source>
        <translation>Lichtquelle</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Carbon dioxide</source>
        <translation>Kohlenstoffdioxid</translation>
    </message>
    <message>
        <location line="+11"/>
        <location filename="../charts/tgform.cpp" line="-295"/>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <location line="+11"/>
        <location filename="../charts/tgform.cpp" line="+26"/>
        <source>Distance</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <location filename="../charts/tgform.cpp" line="-172"/>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click here to print</source>
        <translation>Klicke hier zum Drucken</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Hide data grid</source>
        <translation>Tabelle &amp;ausblenden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show the places to put your readings</source>
        <translation>Zeigt, wo du deine Messwerte einträgst</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Vodrin</source>
        <translation>Vodrin</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click to close</source>
        <translation>Klicke zum Schließen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Setup</source>
        <translation>Einrichten</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Enter the values you found from the simulation</source>
        <translation>Trage die Werte aus der Simulation ein</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Light Source</source>
        <translation>Licht­quelle</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+39"/>
        <location line="+34"/>
        <location line="+26"/>
        <source>Oxygen Rate</source>
        <translation>Sauer­stoff­bildung</translation>
    </message>
    <message>
        <location line="+114"/>
        <source>Space hides the places to put your readings.</source>
        <translation>Die Leertaste blendet aus, wo du deine Messwerte einträgst.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Space shows the places to put your readings.</source>
        <translation>Die Leertaste zeigt, wo du deine Messwerte einträgst.</translation>
    </message>
    <message>
        <location line="+204"/>
        <source>Space or Esc goes back to the simulation.</source>
        <translation>Die Leertaste oder Esc führt zurück zur Simulation.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Space prints the chart on show.</source>
        <translation>Die Leertaste druckt das angezeigte Diagramm.</translation>
    </message>
    <message>
        <location filename="../charts/chartinfo.cpp" line="+17"/>
        <source>Candle</source>
        <translation>Kerze</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Lamp</source>
        <translation>Lampe</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <location filename="../charts/tgform.cpp" line="-396"/>
        <source>This is a picture</source>
        <translation>Das ist ein Bild</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tab key</source>
        <translation>Tabulatortaste</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Use TAB key to jump to next box when entering data</source>
        <translation>Mit der TAB-Taste springst du zum nächsten Feld</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This is an instruction</source>
        <translation>Das ist eine Anleitung</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+31"/>
        <location line="+28"/>
        <source>Enter the values you found from the program</source>
        <translation>Trage die Werte aus dem Programm ein</translation>
    </message>
    <message>
        <location line="-57"/>
        <source>Carbon Dioxide</source>
        <translation>Kohlen­stoff­dioxid</translation>
    </message>
    <message>
        <location line="-100"/>
        <location line="+241"/>
        <source>Hide Data Grid</source>
        <translation>Tabelle ausblenden</translation>
    </message>
    <message>
        <location line="-241"/>
        <location line="+244"/>
        <source>Show Data Grid</source>
        <translation>Tabelle einblenden</translation>
    </message>
    <message>
        <location line="-235"/>
        <location line="+289"/>
        <source>Printing</source>
        <translation>Wird gedruckt</translation>
    </message>
    <message>
        <location filename="../charts/chartinfo.cpp" line="-61"/>
        <source>Readings for each light source</source>
        <translation>Messwerte für jede Lichtquelle</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Readings for each carbon dioxide level</source>
        <translation>Messwerte für jede Kohlenstoffdioxid-Stufe</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Readings for each temperature</source>
        <translation>Messwerte für jede Temperatur</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Readings for each distance</source>
        <translation>Messwerte für jeden Abstand</translation>
    </message>
    <message>
        <location line="-31"/>
        <source>Oxygen rate for %1</source>
        <translation>Sauerstoffbildung bei %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Oxygen rate at carbon dioxide level %1</source>
        <translation>Sauerstoffbildung bei Kohlenstoffdioxid-Stufe %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Oxygen rate at %1 °C</source>
        <translation>Sauerstoffbildung bei %1 °C</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Oxygen rate at %1 cm</source>
        <translation>Sauerstoffbildung bei %1 cm</translation>
    </message>
    <message>
        <location line="-34"/>
        <source>Plot of oxygen rate against light source</source>
        <translation>Sauerstoffbildung und Lichtquelle</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Plot of oxygen rate against carbon dioxide</source>
        <translation>Sauerstoffbildung und Kohlenstoffdioxid</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Plot of oxygen rate against temperature</source>
        <translation>Sauerstoffbildung und Temperatur</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Plot of oxygen rate against distance</source>
        <translation>Sauerstoffbildung und Abstand</translation>
    </message>
    <message>
        <location filename="../charts/tgform.cpp" line="+153"/>
        <source>no reading</source>
        <translation>kein Messwert</translation>
    </message>
    <message>
        <location filename="../charts/chartinfo.cpp" line="-20"/>
        <source>level %1 </source>
        <translation>Stufe %1 </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 °C </source>
        <translation>%1 °C </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 cm </source>
        <translation>%1 cm </translation>
    </message>
    <message>
        <location filename="../charts/tgform.cpp" line="+22"/>
        <source>Vodrin: back to the simulation</source>
        <translation>Vodrin: zurück zur Simulation</translation>
    </message>
    <message>
        <location line="-464"/>
        <location filename="../charts/tgform_entry.cpp" line="+74"/>
        <location line="+18"/>
        <source>Error in value</source>
        <translation>Falscher Wert</translation>
    </message>
</context>
<context>
    <name>THelpForm1</name>
    <message>
        <location filename="../dialogs/thelpform1.cpp" line="+8"/>
        <source>HelpForm1</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Vodrin - a simulation for the Canadian pondweed photosynthesis experiment.</source>
        <translation>Vodrin - eine Simulation des Fotosynthese-Versuchs mit der Wasserpest.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Change the settings to see the effect on oxygen production from the pond weed.  Controls are up-down click buttons and the slide bar</source>
        <translation>Ändere die Einstellungen und sieh, wie sich die Sauerstoffbildung der Wasserpest ändert.  Dazu gibt es Pfeilknöpfe und den Schieberegler</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>If you point the mouse pointer at something, you  will get a help message.</source>
        <translation>Zeigst du mit der Maus auf etwas, erscheint ein Hilfetext.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The graph display is behind the main window, click on it to bring it on and change the values.  There are 4 types of graph, depending on what you change.</source>
        <translation>Das Diagrammfenster liegt hinter dem Hauptfenster: Klicke es an, um es nach vorn zu holen und Werte einzutragen.  Es gibt 4 Arten von Diagrammen, je nachdem, was du änderst.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>TSetit</name>
    <message>
        <location filename="../charts/tsetit.cpp" line="+12"/>
        <source>Printer setup</source>
        <translation>Drucker einrichten</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Click the right button to suit your printer</source>
        <translation>Wähle die passende Einstellung für deinen Drucker</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>300 DPI</source>
        <translation>300 dpi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>600 DPI</source>
        <translation>600 dpi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>720+ DPI</source>
        <translation>720+ dpi</translation>
    </message>
</context>
<context>
    <name>TTwit</name>
    <message>
        <location filename="../dialogs/ttwit.cpp" line="+7"/>
        <source>Twit</source>
        <translation>Hoppla</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>You do not have enough points to print</source>
        <translation>Du hast nicht genug Punkte zum Drucken</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Not enough points to print</source>
        <translation>Nicht genug Punkte zum Drucken</translation>
    </message>
</context>
<context>
    <name>TWarning</name>
    <message>
        <location filename="../dialogs/twarning.cpp" line="+8"/>
        <location line="+15"/>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Warning, High levels of added carbon dioxide will damage the plant.</source>
        <translation>Warnung: Viel zugegebenes Kohlenstoffdioxid schadet der Pflanze.</translation>
    </message>
</context>
<context>
    <name>TZelbo</name>
    <message>
        <location filename="../dialogs/tzelbo.cpp" line="+9"/>
        <source>Zelbo</source>
        <translation>Zelbo</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Your plant has died!   You were warned about the high carbon dioxide level, but you did nothing and now you&apos;ve killed it.              You will have to start the experiment again.</source>
        <translation>Deine Pflanze ist tot!   Du wurdest vor zu viel Kohlenstoffdioxid gewarnt, hast aber nichts getan, und jetzt ist sie eingegangen.              Du musst den Versuch neu beginnen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Sorry</source>
        <translation>Schade</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your plant has died</source>
        <translation>Deine Pflanze ist tot</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Apparatus: pondweed under a funnel in a beaker of water</source>
        <translation>Versuchsaufbau: Wasserpest unter einem Trichter in einem Becherglas mit Wasser</translation>
    </message>
</context>
<context>
    <name>WordEquation</name>
    <message>
        <location filename="../assets/pictures.cpp" line="+263"/>
        <source>+  water</source>
        <translation>+  Wasser</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>oxygen + sugars</source>
        <translation>Sauerstoff + Zucker</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>carbon</source>
        <translation>Kohlenstoff-</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>dioxide</source>
        <translation>dioxid</translation>
    </message>
</context>
</TS>
