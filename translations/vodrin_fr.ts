<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>ChartMenu</name>
    <message>
        <location filename="../charts/export.cpp" line="+36"/>
        <source>PNG picture (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>PDF document (*.pdf)</source>
        <translation>Document PDF (*.pdf)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>CSV table (*.csv)</source>
        <translation>Tableau CSV (*.csv)</translation>
    </message>
    <message>
        <location filename="../charts/chartinfo.cpp" line="+18"/>
        <source>light source</source>
        <translation>source de lumière</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>carbon dioxide</source>
        <translation>dioxyde de carbone</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>temperature</source>
        <translation>température</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>distance</source>
        <translation>distance</translation>
    </message>
    <message>
        <location filename="../charts/export.cpp" line="+83"/>
        <source>Oxygen rate (%)</source>
        <translation>Production de dioxygène (%)</translation>
    </message>
    <message>
        <location filename="../charts/chartinfo.cpp" line="-34"/>
        <source>Light source</source>
        <translation>Source de lumière</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Carbon dioxide (arbitrary units)</source>
        <translation>Dioxyde de carbone (unités arbitraires)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Temperature (C)</source>
        <translation>Température (°C)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Distance (cm)</source>
        <translation>Distance (cm)</translation>
    </message>
    <message>
        <location filename="../charts/export.cpp" line="+39"/>
        <location line="+1"/>
        <location line="+17"/>
        <location line="+5"/>
        <location line="+2"/>
        <source>The chart</source>
        <translation>le graphique</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>the page could not be begun</source>
        <translation>impossible de commencer la page</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the page could not be finished</source>
        <translation>impossible de terminer la page</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The readings</source>
        <translation>les mesures</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Copy chart</source>
        <translation>Copier le graphique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save chart as...</source>
        <translation>Enregistrer le graphique sous...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy readings</source>
        <translation>Copier les mesures</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save readings as...</source>
        <translation>Enregistrer les mesures sous...</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Save chart as</source>
        <translation>Enregistrer le graphique sous</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 chart</source>
        <translation>graphique %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Save readings as</source>
        <translation>Enregistrer les mesures sous</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 readings</source>
        <translation>mesures %1</translation>
    </message>
</context>
<context>
    <name>Charts</name>
    <message>
        <location filename="../charts/chartinfo.cpp" line="+13"/>
        <source>Candle</source>
        <translation>Bougie</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>White</source>
        <translation>Blanche</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Green</source>
        <translation>Verte</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Blue</source>
        <translation>Bleue</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <location filename="../charts/printing.cpp" line="+57"/>
        <location line="+57"/>
        <location filename="../charts/screencharts.cpp" line="+97"/>
        <source>Oxygen</source>
        <translation>Production</translation>
    </message>
    <message>
        <location line="-56"/>
        <location line="+57"/>
        <location filename="../charts/screencharts.cpp" line="+1"/>
        <source>Rate %</source>
        <translation>d’O₂ %</translation>
    </message>
    <message>
        <location line="-20"/>
        <location filename="../charts/screencharts.cpp" line="-32"/>
        <source>Plot of oxygen rate against light source</source>
        <translation>Production de dioxygène selon la source de lumière</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Plot of oxygen rate against carbon dioxide</source>
        <translation>Production de dioxygène selon le dioxyde de carbone</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Carbon dioxide level (arbitrary units)</source>
        <translation>Niveau de dioxyde de carbone (unités arbitraires)</translation>
    </message>
    <message>
        <location line="+20"/>
        <location filename="../charts/screencharts.cpp" line="+5"/>
        <source>Plot of oxygen rate against temperature</source>
        <translation>Production de dioxygène selon la température</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../charts/screencharts.cpp" line="+1"/>
        <source>temperature (C)</source>
        <translation>température (°C)</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Plot of oxygen rate against light intensity</source>
        <translation>Production de dioxygène selon l’intensité lumineuse</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>distance(cm)</source>
        <translation>distance (cm)</translation>
    </message>
    <message>
        <location filename="../charts/screencharts.cpp" line="-4"/>
        <source>Plot of oxygen rate against Carbon Dioxide</source>
        <translation>Production de dioxygène selon le dioxyde de carbone</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Carbon Dioxide (arbitrary units)</source>
        <translation>Dioxyde de carbone (unités arbitraires)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Plot of oxygen rate against distance</source>
        <translation>Production de dioxygène selon la distance</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>distance (cm)</source>
        <translation>distance (cm)</translation>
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
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <location filename="../platform/widgets/errorreport.cpp" line="+23"/>
        <source>Vodrin - Brenquist School</source>
        <translation>Vodrin - École Brenquist</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <location filename="../platform/core/checked.h" line="+41"/>
        <source>Division by zero</source>
        <translation>Division par zéro</translation>
    </message>
    <message>
        <location filename="../platform/core/errortypes.h" line="+25"/>
        <source>Range check error</source>
        <translation>Valeur hors limites</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Integer overflow</source>
        <translation>Dépassement d’entier</translation>
    </message>
    <message>
        <location filename="../platform/widgets/errorreport.h" line="+34"/>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
</context>
<context>
    <name>LightSource</name>
    <message>
        <location filename="../simulation/core/model.cpp" line="+20"/>
        <source>White light</source>
        <translation>Lumière blanche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Candle</source>
        <translation>Bougie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>green light</source>
        <translation>lumière verte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>blue light</source>
        <translation>lumière bleue</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>red light</source>
        <translation>lumière rouge</translation>
    </message>
</context>
<context>
    <name>ModalDialog</name>
    <message>
        <location filename="../platform/widgets/modaldialog.cpp" line="+199"/>
        <source>Esc does not close this box. Press Enter to close it.</source>
        <translation>Échap ne ferme pas cette boîte. Appuie sur Entrée pour la fermer.</translation>
    </message>
</context>
<context>
    <name>NumberConversion</name>
    <message>
        <location filename="../platform/core/numconv.cpp" line="+21"/>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un nombre valide</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&apos;%1&apos; is too large a number</source>
        <translation>«&#xa0;%1&#xa0;» est un nombre trop grand</translation>
    </message>
    <message>
        <location line="+103"/>
        <source>&apos;%1&apos; is out of range (-2147483648 to 2147483647)</source>
        <translation>«&#xa0;%1&#xa0;» est hors limites (de -2147483648 à 2147483647)</translation>
    </message>
</context>
<context>
    <name>PrintMessage</name>
    <message>
        <location filename="../platform/printing/core/printmessages.cpp" line="+11"/>
        <source>Details: %1</source>
        <translation>Détails&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The printing system is not installed, so nothing can be printed. Ask your teacher to install it.</source>
        <translation>Le système d’impression n’est pas installé, donc rien ne peut être imprimé. Demande à ton professeur de l’installer.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Printing is not available in this copy of Vodrin.</source>
        <translation>L’impression n’est pas disponible dans cette copie de Vodrin.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>There is no printer to print on. Install a printer and make it the default one.</source>
        <translation>Il n’y a aucune imprimante. Installe une imprimante et choisis-la comme imprimante par défaut.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The print server is not running, so nothing can be printed. Ask your teacher to start it.</source>
        <translation>Le serveur d’impression n’est pas démarré, donc rien ne peut être imprimé. Demande à ton professeur de le démarrer.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The print server does not answer, so nothing was printed. Try again later or ask your teacher.</source>
        <translation>Le serveur d’impression ne répond pas, donc rien n’a été imprimé. Réessaie plus tard ou demande à ton professeur.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>no answer within %1 seconds</source>
        <translation>pas de réponse en %1&#xa0;secondes</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The printer %1 does not accept jobs now, so nothing was printed.</source>
        <translation>L’imprimante %1 n’accepte pas de travaux pour l’instant, donc rien n’a été imprimé.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The page could not be handed over to the printer %1. Try again.</source>
        <translation>Impossible d’envoyer la page à l’imprimante %1. Réessaie.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The printer %1 could not begin the page</source>
        <translation>L’imprimante %1 n’a pas pu commencer la page</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The page for the printer %1 could not be finished</source>
        <translation>Impossible de terminer la page pour l’imprimante %1</translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <location filename="../charts/export.cpp" line="-209"/>
        <location filename="../platform/widgets/savefile.cpp" line="+13"/>
        <source>%1 could not be saved as %2: %3</source>
        <translation>Impossible d’enregistrer %1 sous %2&#xa0;: %3</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <location filename="../dialogs/taboutbox.cpp" line="+9"/>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Vodrin simulator program</source>
        <translation>Simulateur Vodrin</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Copyright © Brenquist School, Science Department.</source>
        <translation>Copyright © École Brenquist, département de sciences.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Questions, ideas and reports of faults are welcome: please pass them to the Science Department of Brenquist School.</source>
        <translation>Questions, idées et signalements d’erreurs sont les bienvenus&#xa0;: merci de les transmettre au département de sciences de l’école Brenquist.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This program may be copied and given to other schools free of charge, provided that it is passed on whole and unchanged. It may not be sold.</source>
        <translation>Ce programme peut être copié et donné gratuitement à d’autres écoles, à condition d’être transmis complet et sans modification. Il ne peut pas être vendu.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>It is supplied as it is, without any warranty. Parts made by others come with licences of their own.</source>
        <translation>Il est fourni tel quel, sans aucune garantie. Les parties faites par d’autres ont leurs propres licences.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Made at Brenquist School for its biology lessons.</source>
        <translation>Réalisé à l’école Brenquist pour ses cours de SVT.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>About Vodrin</source>
        <translation>À propos de Vodrin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Program icon: a flask with bubbles and a water plant</source>
        <translation>Icône du programme&#xa0;: un flacon avec des bulles et une plante aquatique</translation>
    </message>
</context>
<context>
    <name>TAboutCO2</name>
    <message>
        <location filename="../dialogs/taboutco2.cpp" line="+10"/>
        <source> About Carbon Dioxide</source>
        <translation> À propos du dioxyde de carbone</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Plants use up carbon dioxide from the air or water around them.  Adding more should help the plant to live and create oxygen, but too much can damage the plant.</source>
        <translation>Les plantes consomment le dioxyde de carbone de l’air ou de l’eau qui les entoure.  En ajouter devrait aider la plante à vivre et à produire du dioxygène, mais trop peut l’abîmer.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>About carbon dioxide</source>
        <translation>À propos du dioxyde de carbone</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Apparatus: pondweed under a funnel in a beaker of water</source>
        <translation>Montage&#xa0;: élodée sous un entonnoir dans un bécher d’eau</translation>
    </message>
</context>
<context>
    <name>TAboutLight</name>
    <message>
        <location filename="../dialogs/taboutlight.cpp" line="+10"/>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Light that falls on the leaf gives the plant energy.  This is a chemical reaction, as shown below, so it should work better with more light, until it reaches a limit.  Some light sources are more energetic than others.....</source>
        <translation>La lumière qui tombe sur la feuille donne de l’énergie à la plante.  C’est une réaction chimique, écrite ci-dessous, donc elle devrait être plus rapide avec plus de lumière, jusqu’à une limite.  Certaines sources de lumière donnent plus d’énergie que d’autres.....</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>About light</source>
        <translation>À propos de la lumière</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>carbon dioxide plus water gives oxygen plus sugars</source>
        <translation>dioxyde de carbone plus eau donne dioxygène plus sucres</translation>
    </message>
</context>
<context>
    <name>TAboutTemp</name>
    <message>
        <location filename="../dialogs/tabouttemp.cpp" line="+15"/>
        <source>About Temperature</source>
        <translation>À propos de la température</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Many chemical reactions &quot;go&quot; faster at higher temperatures.  This is generally true for photosynthesis, but not always.  Some bright light sources will also heat up the water.</source>
        <translation>Beaucoup de réactions chimiques «&#xa0;vont&#xa0;» plus vite quand il fait plus chaud.  C’est en général vrai pour la photosynthèse, mais pas toujours.  Certaines lampes puissantes chauffent aussi l’eau.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>About temperature</source>
        <translation>À propos de la température</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thermometer at 20 °C</source>
        <translation>Thermomètre à 20 °C</translation>
    </message>
</context>
<context>
    <name>TDisplay</name>
    <message>
        <location filename="../simulation/tdisplay.cpp" line="+112"/>
        <location line="+429"/>
        <source>Vodrin Simulator</source>
        <translation>Simulateur Vodrin</translation>
    </message>
    <message>
        <location line="-362"/>
        <source>Apparatus</source>
        <translation>Montage</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+3"/>
        <source>bubbles</source>
        <translation>bulles</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+437"/>
        <source>Thermometer</source>
        <translation>Thermomètre</translation>
    </message>
    <message>
        <location line="-428"/>
        <location line="+334"/>
        <source>Oxygen rate</source>
        <translation>Production de dioxygène</translation>
    </message>
    <message>
        <location line="-331"/>
        <source>Rate of oxygen production</source>
        <translation>Production de dioxygène de l’élodée</translation>
    </message>
    <message>
        <location line="+8"/>
        <source> Added Carbon         Dioxide:</source>
        <translation> Dioxyde de carbone ajouté&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+19"/>
        <source>Click on the arrows to change values</source>
        <translation>Clique sur les flèches pour changer les valeurs</translation>
    </message>
    <message>
        <location line="-10"/>
        <location line="+19"/>
        <source>Click to change values</source>
        <translation>Clique pour changer les valeurs</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>Help about adding carbon dioxide</source>
        <translation>Aide sur l’ajout de dioxyde de carbone</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Water Temperature:</source>
        <translation>Température de l’eau&#xa0;:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Help about temperature</source>
        <translation>Aide sur la température</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Click picture to change light source</source>
        <translation>Clique sur l’image pour changer de source de lumière</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Lamp distance (cm):</source>
        <translation>Distance lampe (cm)&#xa0;:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Drag or click this</source>
        <translation>Fais glisser ou clique ici</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Help about lamp distance</source>
        <translation>Aide sur la distance de la lampe</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Program information</source>
        <translation>Informations sur le programme</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click to exit</source>
        <translation>Clique pour quitter</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Chart</source>
        <translation>Graphique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Display the graphs</source>
        <translation>Afficher les graphiques</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click for general advice</source>
        <translation>Clique pour des conseils généraux</translation>
    </message>
    <message>
        <location line="+240"/>
        <source>The arrow buttons beside it change the value: Tab to one and press Space.</source>
        <translation>Les boutons fléchés à côté changent la valeur : va sur l’un d’eux avec Tab et appuie sur Espace.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Added carbon dioxide</source>
        <translation>Dioxyde de carbone ajouté</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Water temperature</source>
        <translation>Température de l’eau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lamp distance</source>
        <translation>Distance de la lampe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Raise carbon dioxide</source>
        <translation>Augmenter le dioxyde de carbone</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lower carbon dioxide</source>
        <translation>Diminuer le dioxyde de carbone</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Raise temperature</source>
        <translation>Augmenter la température</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lower temperature</source>
        <translation>Diminuer la température</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Lamp distance in centimetres</source>
        <translation>Distance de la lampe en centimètres</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+8"/>
        <source>Light source: %1, %2 cm away</source>
        <translation>Source de lumière&#xa0;: %1, à %2 cm</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Apparatus: pondweed under a funnel in a beaker of water</source>
        <translation>Montage&#xa0;: élodée sous un entonnoir dans un bécher d’eau</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bubbles of oxygen</source>
        <translation>Bulles de dioxygène</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Distance scale, 10 to 200 cm</source>
        <translation>Échelle des distances, de 10 à 200 cm</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Light source: %1.</source>
        <translation>Source de lumière&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lamp distance %1 centimetres.</source>
        <translation>Distance de la lampe %1 centimètres.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Some carbon dioxide has leaked away, now %1.</source>
        <translation>Un peu de dioxyde de carbone s’est échappé, maintenant %1.</translation>
    </message>
    <message>
        <location line="-60"/>
        <location line="+61"/>
        <source>Carbon dioxide %1.</source>
        <translation>Dioxyde de carbone %1.</translation>
    </message>
    <message>
        <location line="-87"/>
        <source>Press Space on the lamp to change the light source.</source>
        <translation>Appuie sur Espace sur la lampe pour changer la source de lumière.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The arrow keys move the lamp.</source>
        <translation>Les touches fléchées déplacent la lampe.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Space changes the light source.</source>
        <translation>Espace change la source de lumière.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Space ends the program.</source>
        <translation>Espace ferme le programme.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Space opens the general advice.</source>
        <translation>Espace ouvre les conseils généraux.</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+61"/>
        <source>Water temperature %1 degrees.</source>
        <translation>Température de l’eau %1 degrés.</translation>
    </message>
    <message>
        <location line="-59"/>
        <location line="+2"/>
        <source>Space raises it.</source>
        <translation>Espace augmente la valeur.</translation>
    </message>
    <message>
        <location line="-1"/>
        <location line="+2"/>
        <source>Space lowers it.</source>
        <translation>Espace diminue la valeur.</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>The lamp has warmed the water to %1 degrees.</source>
        <translation>La lampe a réchauffé l’eau à %1 degrés.</translation>
    </message>
    <message>
        <location line="-74"/>
        <location line="+78"/>
        <source>Oxygen rate %1 percent.</source>
        <translation>Production de dioxygène %1 pour cent.</translation>
    </message>
</context>
<context>
    <name>TGForm</name>
    <message>
        <location filename="../charts/tgform.cpp" line="+109"/>
        <source>Put your readings in these boxes</source>
        <translation>Écris tes mesures dans ces cases</translation>
    </message>
    <message>
        <location line="+93"/>
        <location line="+472"/>
        <source>Graph Form</source>
        <translation>Graphiques</translation>
    </message>
    <message>
        <location filename="../charts/chartinfo.cpp" line="-62"/>
        <source>Light source</source>
        <translation>Source de lumière</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Carbon dioxide</source>
        <translation>Dioxyde de carbone</translation>
    </message>
    <message>
        <location line="+11"/>
        <location filename="../charts/tgform.cpp" line="-295"/>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <location line="+11"/>
        <location filename="../charts/tgform.cpp" line="+26"/>
        <source>Distance</source>
        <translation>Distance</translation>
    </message>
    <message>
        <location filename="../charts/tgform.cpp" line="-172"/>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click here to print</source>
        <translation>Clique ici pour imprimer</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Hide data grid</source>
        <translation>&amp;Masquer le tableau</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show the places to put your readings</source>
        <translation>Montre où écrire tes mesures</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Vodrin</source>
        <translation>Vodrin</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click to close</source>
        <translation>Clique pour fermer</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Setup</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Enter the values you found from the simulation</source>
        <translation>Écris les valeurs trouvées dans la simulation</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Light Source</source>
        <translation>Source de lumière</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+39"/>
        <location line="+34"/>
        <location line="+26"/>
        <source>Oxygen Rate</source>
        <translation>Production de dioxygène</translation>
    </message>
    <message>
        <location line="+114"/>
        <source>Space hides the places to put your readings.</source>
        <translation>Espace cache les cases où écrire tes mesures.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Space shows the places to put your readings.</source>
        <translation>Espace montre les cases où écrire tes mesures.</translation>
    </message>
    <message>
        <location line="+204"/>
        <source>Space or Esc goes back to the simulation.</source>
        <translation>Espace ou Échap ramène à la simulation.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Space prints the chart on show.</source>
        <translation>Espace imprime le graphique affiché.</translation>
    </message>
    <message>
        <location filename="../charts/chartinfo.cpp" line="+17"/>
        <source>Candle</source>
        <translation>Bougie</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Lamp</source>
        <translation>Lampe</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Green</source>
        <translation>Verte</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Blue</source>
        <translation>Bleue</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <location filename="../charts/tgform.cpp" line="-396"/>
        <source>This is a picture</source>
        <translation>Ceci est une image</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tab key</source>
        <translation>Touche Tab</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Use TAB key to jump to next box when entering data</source>
        <translation>Appuie sur TAB pour passer à la case suivante</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This is an instruction</source>
        <translation>Ceci est une consigne</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+31"/>
        <location line="+28"/>
        <source>Enter the values you found from the program</source>
        <translation>Écris les valeurs trouvées dans le programme</translation>
    </message>
    <message>
        <location line="-57"/>
        <source>Carbon Dioxide</source>
        <translation>Dioxyde de carbone</translation>
    </message>
    <message>
        <location line="-100"/>
        <location line="+241"/>
        <source>Hide Data Grid</source>
        <translation>Masquer le tableau</translation>
    </message>
    <message>
        <location line="-241"/>
        <location line="+244"/>
        <source>Show Data Grid</source>
        <translation>Afficher le tableau</translation>
    </message>
    <message>
        <location line="-235"/>
        <location line="+289"/>
        <source>Printing</source>
        <translation>Impression</translation>
    </message>
    <message>
        <location filename="../charts/chartinfo.cpp" line="-61"/>
        <source>Readings for each light source</source>
        <translation>Mesures pour chaque source de lumière</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Readings for each carbon dioxide level</source>
        <translation>Mesures pour chaque niveau de dioxyde de carbone</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Readings for each temperature</source>
        <translation>Mesures pour chaque température</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Readings for each distance</source>
        <translation>Mesures pour chaque distance</translation>
    </message>
    <message>
        <location line="-31"/>
        <source>Oxygen rate for %1</source>
        <translation>Production de dioxygène pour %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Oxygen rate at carbon dioxide level %1</source>
        <translation>Production de dioxygène au niveau de dioxyde de carbone %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Oxygen rate at %1 °C</source>
        <translation>Production de dioxygène à %1 °C</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Oxygen rate at %1 cm</source>
        <translation>Production de dioxygène à %1 cm</translation>
    </message>
    <message>
        <location line="-34"/>
        <source>Plot of oxygen rate against light source</source>
        <translation>Production de dioxygène selon la source de lumière</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Plot of oxygen rate against carbon dioxide</source>
        <translation>Production de dioxygène selon le dioxyde de carbone</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Plot of oxygen rate against temperature</source>
        <translation>Production de dioxygène selon la température</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Plot of oxygen rate against distance</source>
        <translation>Production de dioxygène selon la distance</translation>
    </message>
    <message>
        <location filename="../charts/tgform.cpp" line="+153"/>
        <source>no reading</source>
        <translation>pas de mesure</translation>
    </message>
    <message>
        <location filename="../charts/chartinfo.cpp" line="-20"/>
        <source>level %1 </source>
        <translation>niveau %1 </translation>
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
        <translation>Vodrin&#xa0;: retour à la simulation</translation>
    </message>
    <message>
        <location line="-464"/>
        <location filename="../charts/tgform_entry.cpp" line="+74"/>
        <location line="+18"/>
        <source>Error in value</source>
        <translation>Valeur erronée</translation>
    </message>
</context>
<context>
    <name>THelpForm1</name>
    <message>
        <location filename="../dialogs/thelpform1.cpp" line="+8"/>
        <source>HelpForm1</source>
        <translation>Aide</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Vodrin - a simulation for the Canadian pondweed photosynthesis experiment.</source>
        <translation>Vodrin - une simulation de l’expérience de photosynthèse avec l’élodée du Canada.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Change the settings to see the effect on oxygen production from the pond weed.  Controls are up-down click buttons and the slide bar</source>
        <translation>Change les réglages pour voir l’effet sur la production de dioxygène de l’élodée.  On règle avec les boutons à flèches et le curseur</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>If you point the mouse pointer at something, you  will get a help message.</source>
        <translation>Si tu pointes la souris sur quelque chose, une aide s’affiche.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The graph display is behind the main window, click on it to bring it on and change the values.  There are 4 types of graph, depending on what you change.</source>
        <translation>Les graphiques sont derrière la fenêtre principale&#xa0;: clique dessus pour les afficher et changer les valeurs.  Il y a 4 sortes de graphiques, selon ce que tu changes.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
</context>
<context>
    <name>TSetit</name>
    <message>
        <location filename="../charts/tsetit.cpp" line="+12"/>
        <source>Printer setup</source>
        <translation>Réglages de l’imprimante</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Click the right button to suit your printer</source>
        <translation>Choisis l’option qui convient à ton imprimante</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>300 DPI</source>
        <translation>300 ppp</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>600 DPI</source>
        <translation>600 ppp</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>720+ DPI</source>
        <translation>720+ ppp</translation>
    </message>
</context>
<context>
    <name>TTwit</name>
    <message>
        <location filename="../dialogs/ttwit.cpp" line="+7"/>
        <source>Twit</source>
        <translation>Oups</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>You do not have enough points to print</source>
        <translation>Tu n’as pas assez de points pour imprimer</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Not enough points to print</source>
        <translation>Pas assez de points pour imprimer</translation>
    </message>
</context>
<context>
    <name>TWarning</name>
    <message>
        <location filename="../dialogs/twarning.cpp" line="+8"/>
        <location line="+15"/>
        <source>Warning</source>
        <translation>Attention</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Warning, High levels of added carbon dioxide will damage the plant.</source>
        <translation>Attention&#xa0;! Trop de dioxyde de carbone ajouté va abîmer la plante.</translation>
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
        <translation>Ta plante est morte&#xa0;!   Le niveau de dioxyde de carbone était trop haut et tu avais reçu un avertissement, mais tu n’as rien fait et maintenant elle est morte.              Tu dois recommencer l’expérience.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Sorry</source>
        <translation>Pardon</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your plant has died</source>
        <translation>Ta plante est morte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Apparatus: pondweed under a funnel in a beaker of water</source>
        <translation>Montage&#xa0;: élodée sous un entonnoir dans un bécher d’eau</translation>
    </message>
</context>
<context>
    <name>WordEquation</name>
    <message>
        <location filename="../assets/pictures.cpp" line="+263"/>
        <source>+  water</source>
        <translation>+  eau</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>oxygen + sugars</source>
        <translation>dioxygène + sucres</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>carbon</source>
        <translation>dioxyde de</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>dioxide</source>
        <translation>carbone</translation>
    </message>
</context>
</TS>
