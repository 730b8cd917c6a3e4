<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cy_GB">
<context>
    <name>ChartMenu</name>
    <message>
        <location filename="../charts/export.cpp" line="+36"/>
        <source>PNG picture (*.png)</source>
        <translation>Llun PNG (*.png)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>PDF document (*.pdf)</source>
        <translation>Dogfen PDF (*.pdf)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>CSV table (*.csv)</source>
        <translation>Tabl CSV (*.csv)</translation>
    </message>
    <message>
        <location filename="../charts/chartinfo.cpp" line="+18"/>
        <source>light source</source>
        <translation>ffynhonnell golau</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>carbon dioxide</source>
        <translation>carbon deuocsid</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>temperature</source>
        <translation>tymheredd</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>distance</source>
        <translation>pellter</translation>
    </message>
    <message>
        <location filename="../charts/export.cpp" line="+83"/>
        <source>Oxygen rate (%)</source>
        <translation>Cyfradd ocsigen (%)</translation>
    </message>
    <message>
        <location filename="../charts/chartinfo.cpp" line="-34"/>
        <source>Light source</source>
        <translation>Ffynhonnell golau</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Carbon dioxide (arbitrary units)</source>
        <translation>Carbon deuocsid (unedau mympwyol)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Temperature (C)</source>
        <translation>Tymheredd (°C)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Distance (cm)</source>
        <translation>Pellter (cm)</translation>
    </message>
    <message>
        <location filename="../charts/export.cpp" line="+39"/>
        <location line="+1"/>
        <location line="+17"/>
        <location line="+5"/>
        <location line="+2"/>
        <source>The chart</source>
        <translation>graff</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>the page could not be begun</source>
        <translation>nid oedd modd dechrau’r dudalen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the page could not be finished</source>
        <translation>nid oedd modd gorffen y dudalen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The readings</source>
        <translation>darlleniadau</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Copy chart</source>
        <translation>Copïo’r graff</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save chart as...</source>
        <translation>Cadw’r graff fel...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy readings</source>
        <translation>Copïo’r darlleniadau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save readings as...</source>
        <translation>Cadw’r darlleniadau fel...</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Save chart as</source>
        <translation>Cadw’r graff fel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 chart</source>
        <translation>graff %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Save readings as</source>
        <translation>Cadw’r darlleniadau fel</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 readings</source>
        <translation>darlleniadau %1</translation>
    </message>
</context>
<context>
    <name>Charts</name>
    <message>
        <location filename="../charts/chartinfo.cpp" line="+13"/>
        <source>Candle</source>
        <translation>Cannwyll</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>White</source>
        <translation>Gwyn</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Green</source>
        <translation>Gwyrdd</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Blue</source>
        <translation>Glas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Red</source>
        <translation>Coch</translation>
    </message>
    <message>
        <location filename="../charts/printing.cpp" line="+57"/>
        <location line="+57"/>
        <location filename="../charts/screencharts.cpp" line="+97"/>
        <source>Oxygen</source>
        <translation>Cyfradd</translation>
    </message>
    <message>
        <location line="-56"/>
        <location line="+57"/>
        <location filename="../charts/screencharts.cpp" line="+1"/>
        <source>Rate %</source>
        <translation>ocsigen %</translation>
    </message>
    <message>
        <location line="-20"/>
        <location filename="../charts/screencharts.cpp" line="-32"/>
        <source>Plot of oxygen rate against light source</source>
        <translation>Graff cyfradd ocsigen yn erbyn ffynhonnell golau</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Plot of oxygen rate against carbon dioxide</source>
        <translation>Graff cyfradd ocsigen yn erbyn carbon deuocsid</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Carbon dioxide level (arbitrary units)</source>
        <translation>Lefel carbon deuocsid (unedau mympwyol)</translation>
    </message>
    <message>
        <location line="+20"/>
        <location filename="../charts/screencharts.cpp" line="+5"/>
        <source>Plot of oxygen rate against temperature</source>
        <translation>Graff cyfradd ocsigen yn erbyn tymheredd</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../charts/screencharts.cpp" line="+1"/>
        <source>temperature (C)</source>
        <translation>tymheredd (°C)</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Plot of oxygen rate against light intensity</source>
        <translation>Graff cyfradd ocsigen yn erbyn arddwysedd golau</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>distance(cm)</source>
        <translation>pellter (cm)</translation>
    </message>
    <message>
        <location filename="../charts/screencharts.cpp" line="-4"/>
        <source>Plot of oxygen rate against Carbon Dioxide</source>
        <translation>Graff cyfradd ocsigen yn erbyn carbon deuocsid</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Carbon Dioxide (arbitrary units)</source>
        <translation>Carbon deuocsid (unedau mympwyol)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Plot of oxygen rate against distance</source>
        <translation>Graff cyfradd ocsigen yn erbyn pellter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>distance (cm)</source>
        <translation>pellter (cm)</translation>
    </message>
</context>
<context>
    <name>DialogButtons</name>
    <message>
        <location filename="../dialogs/dialogparts.cpp" line="+13"/>
        <source>OK</source>
        <translation>Iawn</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cancel</source>
        <translation>Canslo</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <location filename="../platform/widgets/errorreport.cpp" line="+23"/>
        <source>Vodrin - Brenquist School</source>
        <translation>Vodrin - Ysgol Brenquist</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <location filename="../platform/core/checked.h" line="+41"/>
        <source>Division by zero</source>
        <translation>Rhannu â sero</translation>
    </message>
    <message>
        <location filename="../platform/core/errortypes.h" line="+25"/>
        <source>Range check error</source>
        <translation>Gwall gwirio amrediad</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Integer overflow</source>
        <translation>Gorlif cyfanrif</translation>
    </message>
    <message>
        <location filename="../platform/widgets/errorreport.h" line="+34"/>
        <source>Unknown error</source>
        <translation>Gwall anhysbys</translation>
    </message>
</context>
<context>
    <name>LightSource</name>
    <message>
        <location filename="../simulation/core/model.cpp" line="+20"/>
        <source>White light</source>
        <translation>Golau gwyn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Candle</source>
        <translation>Cannwyll</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>green light</source>
        <translation>golau gwyrdd</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>blue light</source>
        <translation>golau glas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>red light</source>
        <translation>golau coch</translation>
    </message>
</context>
<context>
    <name>ModalDialog</name>
    <message>
        <location filename="../platform/widgets/modaldialog.cpp" line="+199"/>
        <source>Esc does not close this box. Press Enter to close it.</source>
        <translation>Nid yw Esc yn cau’r blwch hwn. Pwyswch Enter i’w gau.</translation>
    </message>
</context>
<context>
    <name>NumberConversion</name>
    <message>
        <location filename="../platform/core/numconv.cpp" line="+21"/>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>Nid yw &apos;%1&apos; yn rhif dilys</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&apos;%1&apos; is too large a number</source>
        <translation>Mae &apos;%1&apos; yn rhif rhy fawr</translation>
    </message>
    <message>
        <location line="+103"/>
        <source>&apos;%1&apos; is out of range (-2147483648 to 2147483647)</source>
        <translation>Mae &apos;%1&apos; y tu allan i’r amrediad (-2147483648 i 2147483647)</translation>
    </message>
</context>
<context>
    <name>PrintMessage</name>
    <message>
        <location filename="../platform/printing/core/printmessages.cpp" line="+11"/>
        <source>Details: %1</source>
        <translation>Manylion: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The printing system is not installed, so nothing can be printed. Ask your teacher to install it.</source>
        <translation>Nid yw’r system argraffu wedi’i gosod, felly does dim modd argraffu. Gofynnwch i’ch athro ei gosod.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Printing is not available in this copy of Vodrin.</source>
        <translation>Nid yw argraffu ar gael yn y copi hwn o Vodrin.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>There is no printer to print on. Install a printer and make it the default one.</source>
        <translation>Does dim argraffydd i argraffu arno. Gosodwch argraffydd a’i wneud yn argraffydd rhagosodedig.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The print server is not running, so nothing can be printed. Ask your teacher to start it.</source>
        <translation>Nid yw’r gweinydd argraffu’n rhedeg, felly does dim modd argraffu. Gofynnwch i’ch athro ei gychwyn.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The print server does not answer, so nothing was printed. Try again later or ask your teacher.</source>
        <translation>Nid yw’r gweinydd argraffu’n ateb, felly chafodd dim ei argraffu. Rhowch gynnig arall arni wedyn neu gofynnwch i’ch athro.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>no answer within %1 seconds</source>
        <translation>dim ateb o fewn %1 eiliad</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The printer %1 does not accept jobs now, so nothing was printed.</source>
        <translation>Nid yw’r argraffydd %1 yn derbyn gwaith ar hyn o bryd, felly chafodd dim ei argraffu.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The page could not be handed over to the printer %1. Try again.</source>
        <translation>Nid oedd modd anfon y dudalen i’r argraffydd %1. Rhowch gynnig arall arni.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The printer %1 could not begin the page</source>
        <translation>Nid oedd modd i’r argraffydd %1 ddechrau’r dudalen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The page for the printer %1 could not be finished</source>
        <translation>Nid oedd modd gorffen y dudalen i’r argraffydd %1</translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <location filename="../charts/export.cpp" line="-209"/>
        <location filename="../platform/widgets/savefile.cpp" line="+13"/>
        <source>%1 could not be saved as %2: %3</source>
        <translation>Nid oedd modd cadw’r %1 fel %2: %3</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <location filename="../dialogs/taboutbox.cpp" line="+9"/>
        <source>About</source>
        <translation>Ynghylch</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Vodrin simulator program</source>
        <translation>Rhaglen efelychu Vodrin</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Copyright © Brenquist School, Science Department.</source>
        <translation>Hawlfraint © Ysgol Brenquist, Adran Wyddoniaeth.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Questions, ideas and reports of faults are welcome: please pass them to the Science Department of Brenquist School.</source>
        <translation>Croeso i gwestiynau, syniadau ac adroddiadau am wallau: rhowch nhw i Adran Wyddoniaeth Ysgol Brenquist.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This program may be copied and given to other schools free of charge, provided that it is passed on whole and unchanged. It may not be sold.</source>
        <translation>Cewch gopïo’r rhaglen hon a’i rhoi am ddim i ysgolion eraill, ar yr amod ei bod yn gyfan a heb ei newid. Ni chewch ei gwerthu.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>It is supplied as it is, without any warranty. Parts made by others come with licences of their own.</source>
        <translation>Fe’i darperir fel y mae, heb unrhyw warant. Daw rhannau a wnaed gan eraill â’u trwyddedau eu hunain.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Made at Brenquist School for its biology lessons.</source>
        <translation>Wedi’i gwneud yn Ysgol Brenquist ar gyfer ei gwersi bioleg.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>About Vodrin</source>
        <translation>Ynghylch Vodrin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Program icon: a flask with bubbles and a water plant</source>
        <translation>Eicon y rhaglen: fflasg gyda swigod a phlanhigyn dŵr</translation>
    </message>
</context>
<context>
    <name>TAboutCO2</name>
    <message>
        <location filename="../dialogs/taboutco2.cpp" line="+10"/>
        <source> About Carbon Dioxide</source>
        <translation> Am garbon deuocsid</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Plants use up carbon dioxide from the air or water around them.  Adding more should help the plant to live and create oxygen, but too much can damage the plant.</source>
        <translation>Mae planhigion yn defnyddio carbon deuocsid o’r aer neu’r dŵr o’u cwmpas.  Dylai ychwanegu mwy helpu’r planhigyn i fyw a gwneud ocsigen, ond gall gormod niweidio’r planhigyn.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>About carbon dioxide</source>
        <translation>Am garbon deuocsid</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Apparatus: pondweed under a funnel in a beaker of water</source>
        <translation>Cyfarpar: dyfrllys o dan dwndis mewn bicer o ddŵr</translation>
    </message>
</context>
<context>
    <name>TAboutLight</name>
    <message>
        <location filename="../dialogs/taboutlight.cpp" line="+10"/>
        <source>About</source>
        <translation>Ynghylch</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Light that falls on the leaf gives the plant energy.  This is a chemical reaction, as shown below, so it should work better with more light, until it reaches a limit.  Some light sources are more energetic than others.....</source>
        <translation>Mae golau sy’n disgyn ar y ddeilen yn rhoi egni i’r planhigyn.  Adwaith cemegol yw hwn, fel y gwelwch isod, felly dylai weithio’n well gyda mwy o olau, nes cyrraedd terfyn.  Mae gan rai ffynonellau golau fwy o egni nag eraill.....</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>About light</source>
        <translation>Am olau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>carbon dioxide plus water gives oxygen plus sugars</source>
        <translation>carbon deuocsid a dŵr yn rhoi ocsigen a siwgrau</translation>
    </message>
</context>
<context>
    <name>TAboutTemp</name>
    <message>
        <location filename="../dialogs/tabouttemp.cpp" line="+15"/>
        <source>About Temperature</source>
        <translation>Am dymheredd</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Many chemical reactions &quot;go&quot; faster at higher temperatures.  This is generally true for photosynthesis, but not always.  Some bright light sources will also heat up the water.</source>
        <translation>Mae llawer o adweithiau cemegol yn &quot;mynd&quot; yn gyflymach ar dymereddau uwch.  Mae hyn yn wir fel arfer am ffotosynthesis, ond nid bob tro.  Bydd rhai ffynonellau golau llachar hefyd yn cynhesu’r dŵr.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>About temperature</source>
        <translation>Am dymheredd</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thermometer at 20 °C</source>
        <translation>Thermomedr ar 20 °C</translation>
    </message>
</context>
<context>
    <name>TDisplay</name>
    <message>
        <location filename="../simulation/tdisplay.cpp" line="+112"/>
        <location line="+429"/>
        <source>Vodrin Simulator</source>
        <translation>Efelychydd Vodrin</translation>
    </message>
    <message>
        <location line="-362"/>
        <source>Apparatus</source>
        <translation>Cyfarpar</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+3"/>
        <source>bubbles</source>
        <translation>swigod</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+437"/>
        <source>Thermometer</source>
        <translation>Thermomedr</translation>
    </message>
    <message>
        <location line="-428"/>
        <location line="+334"/>
        <source>Oxygen rate</source>
        <translation>Cyfradd ocsigen</translation>
    </message>
    <message>
        <location line="-331"/>
        <source>Rate of oxygen production</source>
        <translation>Cyfradd cynhyrchu ocsigen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source> Added Carbon         Dioxide:</source>
        <translation> Carbon deuocsid ychwanegol:</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+19"/>
        <source>Click on the arrows to change values</source>
        <translation>Cliciwch ar y saethau i newid y gwerthoedd</translation>
    </message>
    <message>
        <location line="-10"/>
        <location line="+19"/>
        <source>Click to change values</source>
        <translation>Cliciwch i newid y gwerthoedd</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>Help about adding carbon dioxide</source>
        <translation>Cymorth am ychwanegu carbon deuocsid</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Water Temperature:</source>
        <translation>Tymheredd y dŵr:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Help about temperature</source>
        <translation>Cymorth am dymheredd</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Click picture to change light source</source>
        <translation>Cliciwch y llun i newid y ffynhonnell golau</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Lamp distance (cm):</source>
        <translation>Pellter y lamp (cm):</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Drag or click this</source>
        <translation>Llusgwch neu gliciwch hwn</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Help about lamp distance</source>
        <translation>Cymorth am bellter y lamp</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>About</source>
        <translation>Ynghylch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Program information</source>
        <translation>Gwybodaeth am y rhaglen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Exit</source>
        <translation>Gadael</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click to exit</source>
        <translation>Cliciwch i adael</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Chart</source>
        <translation>Graff</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Display the graphs</source>
        <translation>Dangos y graffiau</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Help</source>
        <translation>Cymorth</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click for general advice</source>
        <translation>Cliciwch am gyngor cyffredinol</translation>
    </message>
    <message>
        <location line="+240"/>
        <source>The arrow buttons beside it change the value: Tab to one and press Space.</source>
        <translation>Mae’r botymau saeth wrth ei ochr yn newid y gwerth: ewch at un gyda Tab a phwyso’r bylchwr.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Added carbon dioxide</source>
        <translation>Carbon deuocsid ychwanegol</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Water temperature</source>
        <translation>Tymheredd y dŵr</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lamp distance</source>
        <translation>Pellter y lamp</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Raise carbon dioxide</source>
        <translation>Codi’r carbon deuocsid</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lower carbon dioxide</source>
        <translation>Gostwng y carbon deuocsid</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Raise temperature</source>
        <translation>Codi’r tymheredd</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lower temperature</source>
        <translation>Gostwng y tymheredd</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Lamp distance in centimetres</source>
        <translation>Pellter y lamp mewn centimetrau</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+8"/>
        <source>Light source: %1, %2 cm away</source>
        <translation>Ffynhonnell golau: %1, %2 cm i ffwrdd</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Apparatus: pondweed under a funnel in a beaker of water</source>
        <translation>Cyfarpar: dyfrllys o dan dwndis mewn bicer o ddŵr</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bubbles of oxygen</source>
        <translation>Swigod ocsigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Distance scale, 10 to 200 cm</source>
        <translation>Graddfa pellter, 10 i 200 cm</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Light source: %1.</source>
        <translation>Ffynhonnell golau: %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lamp distance %1 centimetres.</source>
        <translation>Pellter y lamp %1 centimetr.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Some carbon dioxide has leaked away, now %1.</source>
        <translation>Mae peth carbon deuocsid wedi gollwng, %1 nawr.</translation>
    </message>
    <message>
        <location line="-60"/>
        <location line="+61"/>
        <source>Carbon dioxide %1.</source>
        <translation>Carbon deuocsid %1.</translation>
    </message>
    <message>
        <location line="-87"/>
        <source>Press Space on the lamp to change the light source.</source>
        <translation>Pwyswch y bylchwr ar y lamp i newid y ffynhonnell golau.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The arrow keys move the lamp.</source>
        <translation>Mae’r bysellau saeth yn symud y lamp.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Space changes the light source.</source>
        <translation>Mae’r bylchwr yn newid y ffynhonnell golau.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Space ends the program.</source>
        <translation>Mae’r bylchwr yn cau’r rhaglen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Space opens the general advice.</source>
        <translation>Mae’r bylchwr yn agor y cyngor cyffredinol.</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+61"/>
        <source>Water temperature %1 degrees.</source>
        <translation>Tymheredd y dŵr %1 gradd.</translation>
    </message>
    <message>
        <location line="-59"/>
        <location line="+2"/>
        <source>Space raises it.</source>
        <translation>Mae’r bylchwr yn codi’r gwerth.</translation>
    </message>
    <message>
        <location line="-1"/>
        <location line="+2"/>
        <source>Space lowers it.</source>
        <translation>Mae’r bylchwr yn gostwng y gwerth.</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>The lamp has warmed the water to %1 degrees.</source>
        <translation>Mae’r lamp wedi cynhesu’r dŵr i %1 gradd.</translation>
    </message>
    <message>
        <location line="-74"/>
        <location line="+78"/>
        <source>Oxygen rate %1 percent.</source>
        <translation>Cyfradd ocsigen %1 y cant.</translation>
    </message>
</context>
<context>
    <name>TGForm</name>
    <message>
        <location filename="../charts/tgform.cpp" line="+109"/>
        <source>Put your readings in these boxes</source>
        <translation>Rhowch eich darlleniadau yn y blychau hyn</translation>
    </message>
    <message>
        <location line="+93"/>
        <location line="+472"/>
        <source>Graph Form</source>
        <translation>Graffiau</translation>
    </message>
    <message>
        <location filename="../charts/chartinfo.cpp" line="-62"/>
        <source>Light source</source>
        <translation>Ffynhonnell golau</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Carbon dioxide</source>
        <translation>Carbon deuocsid</translation>
    </message>
    <message>
        <location line="+11"/>
        <location filename="../charts/tgform.cpp" line="-295"/>
        <source>Temperature</source>
        <translation>Tymheredd</translation>
    </message>
    <message>
        <location line="+11"/>
        <location filename="../charts/tgform.cpp" line="+26"/>
        <source>Distance</source>
        <translation>Pellter</translation>
    </message>
    <message>
        <location filename="../charts/tgform.cpp" line="-172"/>
        <source>Print</source>
        <translation>Argraffu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click here to print</source>
        <translation>Cliciwch yma i argraffu</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Hide data grid</source>
        <translation>&amp;Cuddio’r grid data</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show the places to put your readings</source>
        <translation>Dangos ble i roi eich darlleniadau</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Vodrin</source>
        <translation>Vodrin</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click to close</source>
        <translation>Cliciwch i gau</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Setup</source>
        <translation>Gosod</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Enter the values you found from the simulation</source>
        <translation>Rhowch y gwerthoedd a gawsoch o’r efelychiad</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Light Source</source>
        <translation>Ffynhonnell golau</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+39"/>
        <location line="+34"/>
        <location line="+26"/>
        <source>Oxygen Rate</source>
        <translation>Cyfradd ocsigen</translation>
    </message>
    <message>
        <location line="+114"/>
        <source>Space hides the places to put your readings.</source>
        <translation>Mae’r bylchwr yn cuddio ble i roi eich darlleniadau.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Space shows the places to put your readings.</source>
        <translation>Mae’r bylchwr yn dangos ble i roi eich darlleniadau.</translation>
    </message>
    <message>
        <location line="+204"/>
        <source>Space or Esc goes back to the simulation.</source>
        <translation>Mae’r bylchwr neu Esc yn mynd yn ôl i’r efelychiad.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Space prints the chart on show.</source>
        <translation>Mae’r bylchwr yn argraffu’r graff sydd i’w weld.</translation>
    </message>
    <message>
        <location filename="../charts/chartinfo.cpp" line="+17"/>
        <source>Candle</source>
        <translation>Cannwyll</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Lamp</source>
        <translation>Lamp</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Green</source>
        <translation>Gwyrdd</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Blue</source>
        <translation>Glas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Red</source>
        <translation>Coch</translation>
    </message>
    <message>
        <location filename="../charts/tgform.cpp" line="-396"/>
        <source>This is a picture</source>
        <translation>Llun yw hwn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tab key</source>
        <translation>Bysell Tab</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Use TAB key to jump to next box when entering data</source>
        <translation>Pwyswch TAB i fynd i’r blwch nesaf wrth roi data</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This is an instruction</source>
        <translation>Cyfarwyddyd yw hwn</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+31"/>
        <location line="+28"/>
        <source>Enter the values you found from the program</source>
        <translation>Rhowch y gwerthoedd a gawsoch o’r rhaglen</translation>
    </message>
    <message>
        <location line="-57"/>
        <source>Carbon Dioxide</source>
        <translation>Carbon deuocsid</translation>
    </message>
    <message>
        <location line="-100"/>
        <location line="+241"/>
        <source>Hide Data Grid</source>
        <translation>Cuddio’r grid data</translation>
    </message>
    <message>
        <location line="-241"/>
        <location line="+244"/>
        <source>Show Data Grid</source>
        <translation>Dangos y grid data</translation>
    </message>
    <message>
        <location line="-235"/>
        <location line="+289"/>
        <source>Printing</source>
        <translation>Yn argraffu</translation>
    </message>
    <message>
        <location filename="../charts/chartinfo.cpp" line="-61"/>
        <source>Readings for each light source</source>
        <translation>Darlleniadau ar gyfer pob ffynhonnell golau</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Readings for each carbon dioxide level</source>
        <translation>Darlleniadau ar gyfer pob lefel carbon deuocsid</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Readings for each temperature</source>
        <translation>Darlleniadau ar gyfer pob tymheredd</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Readings for each distance</source>
        <translation>Darlleniadau ar gyfer pob pellter</translation>
    </message>
    <message>
        <location line="-31"/>
        <source>Oxygen rate for %1</source>
        <translation>Cyfradd ocsigen ar gyfer %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Oxygen rate at carbon dioxide level %1</source>
        <translation>Cyfradd ocsigen ar lefel carbon deuocsid %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Oxygen rate at %1 °C</source>
        <translation>Cyfradd ocsigen ar %1 °C</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Oxygen rate at %1 cm</source>
        <translation>Cyfradd ocsigen ar %1 cm</translation>
    </message>
    <message>
        <location line="-34"/>
        <source>Plot of oxygen rate against light source</source>
        <translation>Graff cyfradd ocsigen yn erbyn ffynhonnell golau</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Plot of oxygen rate against carbon dioxide</source>
        <translation>Graff cyfradd ocsigen yn erbyn carbon deuocsid</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Plot of oxygen rate against temperature</source>
        <translation>Graff cyfradd ocsigen yn erbyn tymheredd</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Plot of oxygen rate against distance</source>
        <translation>Graff cyfradd ocsigen yn erbyn pellter</translation>
    </message>
    <message>
        <location filename="../charts/tgform.cpp" line="+153"/>
        <source>no reading</source>
        <translation>dim darlleniad</translation>
    </message>
    <message>
        <location filename="../charts/chartinfo.cpp" line="-20"/>
        <source>level %1 </source>
        <translation>lefel %1 </translation>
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
        <translation>Vodrin: yn ôl i’r efelychiad</translation>
    </message>
    <message>
        <location line="-464"/>
        <location filename="../charts/tgform_entry.cpp" line="+74"/>
        <location line="+18"/>
        <source>Error in value</source>
        <translation>Gwall yn y gwerth</translation>
    </message>
</context>
<context>
    <name>THelpForm1</name>
    <message>
        <location filename="../dialogs/thelpform1.cpp" line="+8"/>
        <source>HelpForm1</source>
        <translation>Cymorth</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Vodrin - a simulation for the Canadian pondweed photosynthesis experiment.</source>
        <translation>Vodrin - efelychiad o’r arbrawf ffotosynthesis gyda dyfrllys Canada.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Change the settings to see the effect on oxygen production from the pond weed.  Controls are up-down click buttons and the slide bar</source>
        <translation>Newidiwch y gosodiadau i weld yr effaith ar faint o ocsigen mae’r dyfrllys yn ei wneud.  Y rheolyddion yw’r botymau i fyny ac i lawr a’r bar llithro</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>If you point the mouse pointer at something, you  will get a help message.</source>
        <translation>Os pwyntiwch y llygoden at rywbeth, fe gewch neges gymorth.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The graph display is behind the main window, click on it to bring it on and change the values.  There are 4 types of graph, depending on what you change.</source>
        <translation>Mae ffenestr y graffiau y tu ôl i’r brif ffenestr: cliciwch ar ffenestr y graffiau i ddod â hi i’r blaen a newid y gwerthoedd.  Mae 4 math o graff, yn dibynnu ar beth rydych yn ei newid.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Help</source>
        <translation>Cymorth</translation>
    </message>
</context>
<context>
    <name>TSetit</name>
    <message>
        <location filename="../charts/tsetit.cpp" line="+12"/>
        <source>Printer setup</source>
        <translation>Gosod yr argraffydd</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Click the right button to suit your printer</source>
        <translation>Cliciwch y botwm sy’n addas i’ch argraffydd</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>300 DPI</source>
        <translation>300 DPI</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>600 DPI</source>
        <translation>600 DPI</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>720+ DPI</source>
        <translation>720+ DPI</translation>
    </message>
</context>
<context>
    <name>TTwit</name>
    <message>
        <location filename="../dialogs/ttwit.cpp" line="+7"/>
        <source>Twit</source>
        <translation>Wps</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>You do not have enough points to print</source>
        <translation>Does dim digon o bwyntiau gennych i argraffu</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Not enough points to print</source>
        <translation>Dim digon o bwyntiau i argraffu</translation>
    </message>
</context>
<context>
    <name>TWarning</name>
    <message>
        <location filename="../dialogs/twarning.cpp" line="+8"/>
        <location line="+15"/>
        <source>Warning</source>
        <translation>Rhybudd</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Warning, High levels of added carbon dioxide will damage the plant.</source>
        <translation>Rhybudd: bydd llawer o garbon deuocsid ychwanegol yn niweidio’r planhigyn.</translation>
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
        <translation>Mae eich planhigyn wedi marw!   Cawsoch rybudd am y lefel uchel o garbon deuocsid, ond wnaethoch chi ddim byd a nawr rydych wedi’i ladd.              Bydd rhaid i chi ddechrau’r arbrawf eto.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Sorry</source>
        <translation>Ddrwg gen i</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your plant has died</source>
        <translation>Mae eich planhigyn wedi marw</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Apparatus: pondweed under a funnel in a beaker of water</source>
        <translation>Cyfarpar: dyfrllys o dan dwndis mewn bicer o ddŵr</translation>
    </message>
</context>
<context>
    <name>WordEquation</name>
    <message>
        <location filename="../assets/pictures.cpp" line="+263"/>
        <source>+  water</source>
        <translation>+  dŵr</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>oxygen + sugars</source>
        <translation>ocsigen + siwgrau</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>carbon</source>
        <translation>carbon</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>dioxide</source>
        <translation>deuocsid</translation>
    </message>
</context>
</TS>
