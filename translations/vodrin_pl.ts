<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>ChartMenu</name>
    <message>
        <location filename="../charts/export.cpp" line="+36"/>
        <source>PNG picture (*.png)</source>
        <translation>Obraz PNG (*.png)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>PDF document (*.pdf)</source>
        <translation>Dokument PDF (*.pdf)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>CSV table (*.csv)</source>
        <translation>Tabela CSV (*.csv)</translation>
    </message>
    <message>
        <location filename="../charts/chartinfo.cpp" line="+18"/>
        <source>light source</source>
        <translation>źródło światła</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>carbon dioxide</source>
        <translation>dwutlenek węgla</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>temperature</source>
        <translation>temperatura</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>distance</source>
        <translation>odległość</translation>
    </message>
    <message>
        <location filename="../charts/export.cpp" line="+83"/>
        <source>Oxygen rate (%)</source>
        <translation>Wydzielanie tlenu (%)</translation>
    </message>
    <message>
        <location filename="../charts/chartinfo.cpp" line="-34"/>
        <source>Light source</source>
        <translation>Źródło światła</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Carbon dioxide (arbitrary units)</source>
        <translation>Dwutlenek węgla (jednostki umowne)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Temperature (C)</source>
        <translation>Temperatura (°C)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Distance (cm)</source>
        <translation>Odległość (cm)</translation>
    </message>
    <message>
        <location filename="../charts/export.cpp" line="+39"/>
        <location line="+1"/>
        <location line="+17"/>
        <location line="+5"/>
        <location line="+2"/>
        <source>The chart</source>
        <translation>wykresu</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>the page could not be begun</source>
        <translation>nie udało się rozpocząć strony</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the page could not be finished</source>
        <translation>nie udało się zakończyć strony</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The readings</source>
        <translation>wyników pomiarów</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Copy chart</source>
        <translation>Kopiuj wykres</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save chart as...</source>
        <translation>Zapisz wykres jako...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy readings</source>
        <translation>Kopiuj wyniki</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save readings as...</source>
        <translation>Zapisz wyniki jako...</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Save chart as</source>
        <translation>Zapisz wykres jako</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 chart</source>
        <translation>wykres - %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Save readings as</source>
        <translation>Zapisz wyniki jako</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 readings</source>
        <translation>wyniki - %1</translation>
    </message>
</context>
<context>
    <name>Charts</name>
    <message>
        <location filename="../charts/chartinfo.cpp" line="+13"/>
        <source>Candle</source>
        <translation>Świeca</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>White</source>
        <translation>Białe</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Green</source>
        <translation>Zielone</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Blue</source>
        <translation>Niebieskie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Red</source>
        <translation>Czerwone</translation>
    </message>
    <message>
        <location filename="../charts/printing.cpp" line="+57"/>
        <location line="+57"/>
        <location filename="../charts/screencharts.cpp" line="+97"/>
        <source>Oxygen</source>
        <translation>Wydzielanie</translation>
    </message>
    <message>
        <location line="-56"/>
        <location line="+57"/>
        <location filename="../charts/screencharts.cpp" line="+1"/>
        <source>Rate %</source>
        <translation>tlenu %</translation>
    </message>
    <message>
        <location line="-20"/>
        <location filename="../charts/screencharts.cpp" line="-32"/>
        <source>Plot of oxygen rate against light source</source>
        <translation>Wydzielanie tlenu a źródło światła</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Plot of oxygen rate against carbon dioxide</source>
        <translation>Wydzielanie tlenu a dwutlenek węgla</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Carbon dioxide level (arbitrary units)</source>
        <translation>Poziom dwutlenku węgla (jednostki umowne)</translation>
    </message>
    <message>
        <location line="+20"/>
        <location filename="../charts/screencharts.cpp" line="+5"/>
        <source>Plot of oxygen rate against temperature</source>
        <translation>Wydzielanie tlenu a temperatura</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../charts/screencharts.cpp" line="+1"/>
        <source>temperature (C)</source>
        <translation>temperatura (°C)</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Plot of oxygen rate against light intensity</source>
        <translation>Wydzielanie tlenu a natężenie światła</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>distance(cm)</source>
        <translation>odległość (cm)</translation>
    </message>
    <message>
        <location filename="../charts/screencharts.cpp" line="-4"/>
        <source>Plot of oxygen rate against Carbon Dioxide</source>
        <translation>Wydzielanie tlenu a dwutlenek węgla</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Carbon Dioxide (arbitrary units)</source>
        <translation>Dwutlenek węgla (jednostki umowne)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Plot of oxygen rate against distance</source>
        <translation>Wydzielanie tlenu a odległość</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>distance (cm)</source>
        <translation>odległość (cm)</translation>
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
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <location filename="../platform/widgets/errorreport.cpp" line="+23"/>
        <source>Vodrin - Brenquist School</source>
        <translation>Vodrin - Szkoła Brenquist</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <location filename="../platform/core/checked.h" line="+41"/>
        <source>Division by zero</source>
        <translation>Dzielenie przez zero</translation>
    </message>
    <message>
        <location filename="../platform/core/errortypes.h" line="+25"/>
        <source>Range check error</source>
        <translation>Błąd zakresu</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Integer overflow</source>
        <translation>Przepełnienie liczby całkowitej</translation>
    </message>
    <message>
        <location filename="../platform/widgets/errorreport.h" line="+34"/>
        <source>Unknown error</source>
        <translation>Nieznany błąd</translation>
    </message>
</context>
<context>
    <name>LightSource</name>
    <message>
        <location filename="../simulation/core/model.cpp" line="+20"/>
        <source>White light</source>
        <translation>Białe światło</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Candle</source>
        <translation>Świeca</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>green light</source>
        <translation>zielone światło</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>blue light</source>
        <translation>niebieskie światło</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>red light</source>
        <translation>czerwone światło</translation>
    </message>
</context>
<context>
    <name>ModalDialog</name>
    <message>
        <location filename="../platform/widgets/modaldialog.cpp" line="+199"/>
        <source>Esc does not close this box. Press Enter to close it.</source>
        <translation>Esc nie zamyka tego okna. Naciśnij Enter, aby je zamknąć.</translation>
    </message>
</context>
<context>
    <name>NumberConversion</name>
    <message>
        <location filename="../platform/core/numconv.cpp" line="+21"/>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>&apos;%1&apos; nie jest poprawną liczbą</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&apos;%1&apos; is too large a number</source>
        <translation>&apos;%1&apos; to za duża liczba</translation>
    </message>
    <message>
        <location line="+103"/>
        <source>&apos;%1&apos; is out of range (-2147483648 to 2147483647)</source>
        <translation>&apos;%1&apos; jest poza zakresem (od -2147483648 do 2147483647)</translation>
    </message>
</context>
<context>
    <name>PrintMessage</name>
    <message>
        <location filename="../platform/printing/core/printmessages.cpp" line="+11"/>
        <source>Details: %1</source>
        <translation>Szczegóły: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The printing system is not installed, so nothing can be printed. Ask your teacher to install it.</source>
        <translation>System drukowania nie jest zainstalowany, więc nie można nic wydrukować. Poproś nauczyciela, aby go zainstalował.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Printing is not available in this copy of Vodrin.</source>
        <translation>Drukowanie nie jest dostępne w tej kopii programu Vodrin.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>There is no printer to print on. Install a printer and make it the default one.</source>
        <translation>Nie ma drukarki, na której można drukować. Zainstaluj drukarkę i ustaw ją jako domyślną.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The print server is not running, so nothing can be printed. Ask your teacher to start it.</source>
        <translation>Serwer wydruku nie działa, więc nie można nic wydrukować. Poproś nauczyciela, aby go uruchomił.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The print server does not answer, so nothing was printed. Try again later or ask your teacher.</source>
        <translation>Serwer wydruku nie odpowiada, więc nic nie zostało wydrukowane. Spróbuj ponownie później albo zapytaj nauczyciela.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>no answer within %1 seconds</source>
        <translation>brak odpowiedzi w ciągu %1 s</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The printer %1 does not accept jobs now, so nothing was printed.</source>
        <translation>Drukarka %1 nie przyjmuje teraz zadań, więc nic nie zostało wydrukowane.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The page could not be handed over to the printer %1. Try again.</source>
        <translation>Nie udało się przekazać strony do drukarki %1. Spróbuj ponownie.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The printer %1 could not begin the page</source>
        <translation>Drukarka %1 nie mogła rozpocząć strony</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The page for the printer %1 could not be finished</source>
        <translation>Nie udało się zakończyć strony dla drukarki %1</translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <location filename="../charts/export.cpp" line="-209"/>
        <location filename="../platform/widgets/savefile.cpp" line="+13"/>
        <source>%1 could not be saved as %2: %3</source>
        <translation>Nie udało się zapisać %1 jako %2: %3</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <location filename="../dialogs/taboutbox.cpp" line="+9"/>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Vodrin simulator program</source>
        <translation>Program symulacyjny Vodrin</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Copyright © Brenquist School, Science Department.</source>
        <translation>Copyright © Szkoła Brenquist, Wydział Przyrody.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Questions, ideas and reports of faults are welcome: please pass them to the Science Department of Brenquist School.</source>
        <translation>Pytania, pomysły i zgłoszenia błędów są mile widziane: prosimy przekazywać je Wydziałowi Przyrody Szkoły Brenquist.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This program may be copied and given to other schools free of charge, provided that it is passed on whole and unchanged. It may not be sold.</source>
        <translation>Program można kopiować i bezpłatnie przekazywać innym szkołom, jeśli jest przekazywany w całości i bez zmian. Nie wolno go sprzedawać.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>It is supplied as it is, without any warranty. Parts made by others come with licences of their own.</source>
        <translation>Jest dostarczany w takim stanie, w jakim jest, bez żadnej gwarancji. Części wykonane przez innych mają własne licencje.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Made at Brenquist School for its biology lessons.</source>
        <translation>Stworzony w Szkole Brenquist na lekcje biologii.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>About Vodrin</source>
        <translation>O programie Vodrin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Program icon: a flask with bubbles and a water plant</source>
        <translation>Ikona programu: kolba z pęcherzykami i roślina wodna</translation>
    </message>
</context>
<context>
    <name>TAboutCO2</name>
    <message>
        <location filename="../dialogs/taboutco2.cpp" line="+10"/>
        <source> About Carbon Dioxide</source>
        <translation> O dwutlenku węgla</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Plants use up carbon dioxide from the air or water around them.  Adding more should help the plant to live and create oxygen, but too much can damage the plant.</source>
        <translation>Rośliny pobierają dwutlenek węgla z powietrza lub wody wokół nich.  Dodanie go powinno pomóc roślinie żyć i wytwarzać tlen, ale zbyt dużo może jej zaszkodzić.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>About carbon dioxide</source>
        <translation>O dwutlenku węgla</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Apparatus: pondweed under a funnel in a beaker of water</source>
        <translation>Zestaw: moczarka pod lejkiem w zlewce z wodą</translation>
    </message>
</context>
<context>
    <name>TAboutLight</name>
    <message>
        <location filename="../dialogs/taboutlight.cpp" line="+10"/>
        <source>About</source>
        <translation>Informacje</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Light that falls on the leaf gives the plant energy.  This is a chemical reaction, as shown below, so it should work better with more light, until it reaches a limit.  Some light sources are more energetic than others.....</source>
        <translation>Światło padające na liść daje roślinie energię.  To reakcja chemiczna, pokazana poniżej, więc przy większej ilości światła powinna zachodzić szybciej, aż do pewnej granicy.  Niektóre źródła światła dają więcej energii niż inne.....</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>About light</source>
        <translation>O świetle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>carbon dioxide plus water gives oxygen plus sugars</source>
        <translation>dwutlenek węgla i woda dają tlen i cukry</translation>
    </message>
</context>
<context>
    <name>TAboutTemp</name>
    <message>
        <location filename="../dialogs/tabouttemp.cpp" line="+15"/>
        <source>About Temperature</source>
        <translation>O temperaturze</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Many chemical reactions &quot;go&quot; faster at higher temperatures.  This is generally true for photosynthesis, but not always.  Some bright light sources will also heat up the water.</source>
        <translation>Wiele reakcji chemicznych „idzie” szybciej w wyższej temperaturze.  Zwykle dotyczy to też fotosyntezy, ale nie zawsze.  Niektóre jasne źródła światła ogrzewają też wodę.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>About temperature</source>
        <translation>O temperaturze</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thermometer at 20 °C</source>
        <translation>Termometr wskazuje 20 °C</translation>
    </message>
</context>
<context>
    <name>TDisplay</name>
    <message>
        <location filename="../simulation/tdisplay.cpp" line="+112"/>
        <location line="+429"/>
        <source>Vodrin Simulator</source>
        <translation>Symulator Vodrin</translation>
    </message>
    <message>
        <location line="-362"/>
        <source>Apparatus</source>
        <translation>Zestaw doświadczalny</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+3"/>
        <source>bubbles</source>
        <translation>pęcherzyki</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+437"/>
        <source>Thermometer</source>
        <translation>Termometr</translation>
    </message>
    <message>
        <location line="-428"/>
        <location line="+334"/>
        <source>Oxygen rate</source>
        <translation>Wydzielanie tlenu</translation>
    </message>
    <message>
        <location line="-331"/>
        <source>Rate of oxygen production</source>
        <translation>Wydzielanie tlenu przez moczarkę</translation>
    </message>
    <message>
        <location line="+8"/>
        <source> Added Carbon         Dioxide:</source>
        <translation> Dodany dwutlenek węgla:</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+19"/>
        <source>Click on the arrows to change values</source>
        <translation>Kliknij strzałki, aby zmienić wartości</translation>
    </message>
    <message>
        <location line="-10"/>
        <location line="+19"/>
        <source>Click to change values</source>
        <translation>Kliknij, aby zmienić wartości</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>Help about adding carbon dioxide</source>
        <translation>Pomoc: dodawanie dwutlenku węgla</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Water Temperature:</source>
        <translation>Temperatura wody:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Help about temperature</source>
        <translation>Pomoc: temperatura</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Click picture to change light source</source>
        <translation>Kliknij obrazek, aby zmienić źródło światła</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Lamp distance (cm):</source>
        <translation>Odległość lampy (cm):</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Drag or click this</source>
        <translation>Przeciągnij lub kliknij</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Help about lamp distance</source>
        <translation>Pomoc: odległość lampy</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Program information</source>
        <translation>Informacje o programie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Exit</source>
        <translation>Wyjdź</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click to exit</source>
        <translation>Kliknij, aby wyjść</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Chart</source>
        <translation>Wykres</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Display the graphs</source>
        <translation>Pokaż wykresy</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click for general advice</source>
        <translation>Kliknij, aby zobaczyć ogólne wskazówki</translation>
    </message>
    <message>
        <location line="+240"/>
        <source>The arrow buttons beside it change the value: Tab to one and press Space.</source>
        <translation>Wartość zmieniają przyciski ze strzałkami obok: przejdź do jednego klawiszem Tab i naciśnij spację.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Added carbon dioxide</source>
        <translation>Dodany dwutlenek węgla</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Water temperature</source>
        <translation>Temperatura wody</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lamp distance</source>
        <translation>Odległość lampy</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Raise carbon dioxide</source>
        <translation>Zwiększ dwutlenek węgla</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lower carbon dioxide</source>
        <translation>Zmniejsz dwutlenek węgla</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Raise temperature</source>
        <translation>Zwiększ temperaturę</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lower temperature</source>
        <translation>Zmniejsz temperaturę</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Lamp distance in centimetres</source>
        <translation>Odległość lampy w centymetrach</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+8"/>
        <source>Light source: %1, %2 cm away</source>
        <translation>Źródło światła: %1, w odległości %2 cm</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Apparatus: pondweed under a funnel in a beaker of water</source>
        <translation>Zestaw: moczarka pod lejkiem w zlewce z wodą</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bubbles of oxygen</source>
        <translation>Pęcherzyki tlenu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Distance scale, 10 to 200 cm</source>
        <translation>Skala odległości, od 10 do 200 cm</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Light source: %1.</source>
        <translation>Źródło światła: %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lamp distance %1 centimetres.</source>
        <translation>Odległość lampy %1 cm.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Some carbon dioxide has leaked away, now %1.</source>
        <translation>Trochę dwutlenku węgla uciekło, teraz %1.</translation>
    </message>
    <message>
        <location line="-60"/>
        <location line="+61"/>
        <source>Carbon dioxide %1.</source>
        <translation>Dwutlenek węgla %1.</translation>
    </message>
    <message>
        <location line="-87"/>
        <source>Press Space on the lamp to change the light source.</source>
        <translation>Naciśnij spację na lampie, aby zmienić źródło światła.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The arrow keys move the lamp.</source>
        <translation>Klawisze strzałek przesuwają lampę.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Space changes the light source.</source>
        <translation>Spacja zmienia źródło światła.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Space ends the program.</source>
        <translation>Spacja zamyka program.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Space opens the general advice.</source>
        <translation>Spacja otwiera ogólne wskazówki.</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+61"/>
        <source>Water temperature %1 degrees.</source>
        <translation>Temperatura wody %1 °C.</translation>
    </message>
    <message>
        <location line="-59"/>
        <location line="+2"/>
        <source>Space raises it.</source>
        <translation>Spacja zwiększa wartość.</translation>
    </message>
    <message>
        <location line="-1"/>
        <location line="+2"/>
        <source>Space lowers it.</source>
        <translation>Spacja zmniejsza wartość.</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>The lamp has warmed the water to %1 degrees.</source>
        <translation>Lampa ogrzała wodę do %1 °C.</translation>
    </message>
    <message>
        <location line="-74"/>
        <location line="+78"/>
        <source>Oxygen rate %1 percent.</source>
        <translation>Wydzielanie tlenu %1 procent.</translation>
    </message>
</context>
<context>
    <name>TGForm</name>
    <message>
        <location filename="../charts/tgform.cpp" line="+109"/>
        <source>Put your readings in these boxes</source>
        <translation>Wpisz wyniki pomiarów w te pola</translation>
    </message>
    <message>
        <location line="+93"/>
        <location line="+472"/>
        <source>Graph Form</source>
        <translation>Wykresy</translation>
    </message>
    <message>
        <location filename="../charts/chartinfo.cpp" line="-62"/>
        <source>Light source</source>
        <translation>Źródło światła</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Carbon dioxide</source>
        <translation>Dwutlenek węgla</translation>
    </message>
    <message>
        <location line="+11"/>
        <location filename="../charts/tgform.cpp" line="-295"/>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <location line="+11"/>
        <location filename="../charts/tgform.cpp" line="+26"/>
        <source>Distance</source>
        <translation>Odległość</translation>
    </message>
    <message>
        <location filename="../charts/tgform.cpp" line="-172"/>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click here to print</source>
        <translation>Kliknij tutaj, aby wydrukować</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Hide data grid</source>
        <translation>&amp;Ukryj tabelę</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show the places to put your readings</source>
        <translation>Pokaż miejsca na wyniki pomiarów</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Vodrin</source>
        <translation>Vodrin</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click to close</source>
        <translation>Kliknij, aby zamknąć</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Setup</source>
        <translation>Ustaw</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Enter the values you found from the simulation</source>
        <translation>Wpisz wartości odczytane z symulacji</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Light Source</source>
        <translation>Źródło światła</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+39"/>
        <location line="+34"/>
        <location line="+26"/>
        <source>Oxygen Rate</source>
        <translation>Wydzielanie tlenu</translation>
    </message>
    <message>
        <location line="+114"/>
        <source>Space hides the places to put your readings.</source>
        <translation>Spacja ukrywa miejsca na wyniki pomiarów.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Space shows the places to put your readings.</source>
        <translation>Spacja pokazuje miejsca na wyniki pomiarów.</translation>
    </message>
    <message>
        <location line="+204"/>
        <source>Space or Esc goes back to the simulation.</source>
        <translation>Spacja lub Esc wraca do symulacji.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Space prints the chart on show.</source>
        <translation>Spacja drukuje widoczny wykres.</translation>
    </message>
    <message>
        <location filename="../charts/chartinfo.cpp" line="+17"/>
        <source>Candle</source>
        <translation>Świeca</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Lamp</source>
        <translation>Lampa</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Green</source>
        <translation>Zielone</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Blue</source>
        <translation>Niebieskie</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Red</source>
        <translation>Czerwone</translation>
    </message>
    <message>
        <location filename="../charts/tgform.cpp" line="-396"/>
        <source>This is a picture</source>
        <translation>To jest obrazek</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tab key</source>
        <translation>Klawisz Tab</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Use TAB key to jump to next box when entering data</source>
        <translation>Klawiszem TAB przejdziesz do następnego pola</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This is an instruction</source>
        <translation>To jest wskazówka</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+31"/>
        <location line="+28"/>
        <source>Enter the values you found from the program</source>
        <translation>Wpisz wartości odczytane z programu</translation>
    </message>
    <message>
        <location line="-57"/>
        <source>Carbon Dioxide</source>
        <translation>Dwutlenek węgla</translation>
    </message>
    <message>
        <location line="-100"/>
        <location line="+241"/>
        <source>Hide Data Grid</source>
        <translation>Ukryj tabelę</translation>
    </message>
    <message>
        <location line="-241"/>
        <location line="+244"/>
        <source>Show Data Grid</source>
        <translation>Pokaż tabelę</translation>
    </message>
    <message>
        <location line="-235"/>
        <location line="+289"/>
        <source>Printing</source>
        <translation>Drukowanie</translation>
    </message>
    <message>
        <location filename="../charts/chartinfo.cpp" line="-61"/>
        <source>Readings for each light source</source>
        <translation>Wyniki dla każdego źródła światła</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Readings for each carbon dioxide level</source>
        <translation>Wyniki dla każdego poziomu dwutlenku węgla</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Readings for each temperature</source>
        <translation>Wyniki dla każdej temperatury</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Readings for each distance</source>
        <translation>Wyniki dla każdej odległości</translation>
    </message>
    <message>
        <location line="-31"/>
        <source>Oxygen rate for %1</source>
        <translation>Wydzielanie tlenu: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Oxygen rate at carbon dioxide level %1</source>
        <translation>Wydzielanie tlenu przy poziomie dwutlenku węgla %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Oxygen rate at %1 °C</source>
        <translation>Wydzielanie tlenu przy %1 °C</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Oxygen rate at %1 cm</source>
        <translation>Wydzielanie tlenu przy %1 cm</translation>
    </message>
    <message>
        <location line="-34"/>
        <source>Plot of oxygen rate against light source</source>
        <translation>Wydzielanie tlenu a źródło światła</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Plot of oxygen rate against carbon dioxide</source>
        <translation>Wydzielanie tlenu a dwutlenek węgla</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Plot of oxygen rate against temperature</source>
        <translation>Wydzielanie tlenu a temperatura</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Plot of oxygen rate against distance</source>
        <translation>Wydzielanie tlenu a odległość</translation>
    </message>
    <message>
        <location filename="../charts/tgform.cpp" line="+153"/>
        <source>no reading</source>
        <translation>brak wyniku</translation>
    </message>
    <message>
        <location filename="../charts/chartinfo.cpp" line="-20"/>
        <source>level %1 </source>
        <translation>poziom %1 </translation>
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
        <translation>Vodrin: powrót do symulacji</translation>
    </message>
    <message>
        <location line="-464"/>
        <location filename="../charts/tgform_entry.cpp" line="+74"/>
        <location line="+18"/>
        <source>Error in value</source>
        <translation>Błędna wartość</translation>
    </message>
</context>
<context>
    <name>THelpForm1</name>
    <message>
        <location filename="../dialogs/thelpform1.cpp" line="+8"/>
        <source>HelpForm1</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Vodrin - a simulation for the Canadian pondweed photosynthesis experiment.</source>
        <translation>Vodrin - symulacja doświadczenia z fotosyntezą moczarki kanadyjskiej.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Change the settings to see the effect on oxygen production from the pond weed.  Controls are up-down click buttons and the slide bar</source>
        <translation>Zmieniaj ustawienia i zobacz, jak wpływają na wydzielanie tlenu przez moczarkę.  Służą do tego przyciski ze strzałkami i suwak</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>If you point the mouse pointer at something, you  will get a help message.</source>
        <translation>Gdy wskażesz coś myszą, zobaczysz podpowiedź.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The graph display is behind the main window, click on it to bring it on and change the values.  There are 4 types of graph, depending on what you change.</source>
        <translation>Okno wykresów jest za głównym oknem: kliknij je, aby je pokazać i wpisać wartości.  Są 4 rodzaje wykresów, zależnie od tego, co zmieniasz.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
</context>
<context>
    <name>TSetit</name>
    <message>
        <location filename="../charts/tsetit.cpp" line="+12"/>
        <source>Printer setup</source>
        <translation>Ustawienia drukarki</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Click the right button to suit your printer</source>
        <translation>Wybierz ustawienie pasujące do drukarki</translation>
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
        <translation>Ups</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>You do not have enough points to print</source>
        <translation>Masz za mało punktów, aby drukować</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Not enough points to print</source>
        <translation>Za mało punktów do wydruku</translation>
    </message>
</context>
<context>
    <name>TWarning</name>
    <message>
        <location filename="../dialogs/twarning.cpp" line="+8"/>
        <location line="+15"/>
        <source>Warning</source>
        <translation>Uwaga</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Warning, High levels of added carbon dioxide will damage the plant.</source>
        <translation>Uwaga! Dużo dodanego dwutlenku węgla zaszkodzi roślinie.</translation>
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
        <translation>Twoja roślina zginęła!   Ostrzegaliśmy przed wysokim poziomem dwutlenku węgla, ale nic z tym nie zrobiono i roślina zginęła.              Musisz zacząć doświadczenie od nowa.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Sorry</source>
        <translation>Przepraszam</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your plant has died</source>
        <translation>Twoja roślina zginęła</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Apparatus: pondweed under a funnel in a beaker of water</source>
        <translation>Zestaw: moczarka pod lejkiem w zlewce z wodą</translation>
    </message>
</context>
<context>
    <name>WordEquation</name>
    <message>
        <location filename="../assets/pictures.cpp" line="+263"/>
        <source>+  water</source>
        <translation>+  woda</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>oxygen + sugars</source>
        <translation>tlen + cukry</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>carbon</source>
        <translation>dwutlenek</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>dioxide</source>
        <translation>węgla</translation>
    </message>
</context>
</TS>
