<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>ChartMenu</name>
    <message>
        <location filename="../charts/export.cpp" line="+36"/>
        <source>PNG picture (*.png)</source>
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>PDF document (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>CSV table (*.csv)</source>
        <translation>Tabla CSV (*.csv)</translation>
    </message>
    <message>
        <location filename="../charts/chartinfo.cpp" line="+18"/>
        <source>light source</source>
        <translation>fuente de luz</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>carbon dioxide</source>
        <translation>dióxido de carbono</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>temperature</source>
        <translation>temperatura</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>distance</source>
        <translation>distancia</translation>
    </message>
    <message>
        <location filename="../charts/export.cpp" line="+83"/>
        <source>Oxygen rate (%)</source>
        <translation>Producción de oxígeno (%)</translation>
    </message>
    <message>
        <location filename="../charts/chartinfo.cpp" line="-34"/>
        <source>Light source</source>
        <translation>Fuente de luz</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Carbon dioxide (arbitrary units)</source>
        <translation>Dióxido de carbono (unidades arbitrarias)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Temperature (C)</source>
        <translation>Temperatura (°C)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Distance (cm)</source>
        <translation>Distancia (cm)</translation>
    </message>
    <message>
        <location filename="../charts/export.cpp" line="+39"/>
        <location line="+1"/>
        <location line="+17"/>
        <location line="+5"/>
        <location line="+2"/>
        <source>The chart</source>
        <translation>la gráfica</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>the page could not be begun</source>
        <translation>no se pudo empezar la página</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the page could not be finished</source>
        <translation>no se pudo terminar la página</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The readings</source>
        <translation>las medidas</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Copy chart</source>
        <translation>Copiar gráfica</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save chart as...</source>
        <translation>Guardar gráfica como...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy readings</source>
        <translation>Copiar medidas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save readings as...</source>
        <translation>Guardar medidas como...</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Save chart as</source>
        <translation>Guardar gráfica como</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 chart</source>
        <translation>gráfica %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Save readings as</source>
        <translation>Guardar medidas como</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 readings</source>
        <translation>medidas %1</translation>
    </message>
</context>
<context>
    <name>Charts</name>
    <message>
        <location filename="../charts/chartinfo.cpp" line="+13"/>
        <source>Candle</source>
        <translation>Vela</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>White</source>
        <translation>Blanca</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Red</source>
        <translation>Roja</translation>
    </message>
    <message>
        <location filename="../charts/printing.cpp" line="+57"/>
        <location line="+57"/>
        <location filename="../charts/screencharts.cpp" line="+97"/>
        <source>Oxygen</source>
        <translation>Producción</translation>
    </message>
    <message>
        <location line="-56"/>
        <location line="+57"/>
        <location filename="../charts/screencharts.cpp" line="+1"/>
        <source>Rate %</source>
        <translation>de O₂ %</translation>
    </message>
    <message>
        <location line="-20"/>
        <location filename="../charts/screencharts.cpp" line="-32"/>
        <source>Plot of oxygen rate against light source</source>
        <translation>Producción de oxígeno según la fuente de luz</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Plot of oxygen rate against carbon dioxide</source>
        <translation>Producción de oxígeno según el dióxido de carbono</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Carbon dioxide level (arbitrary units)</source>
        <translation>Nivel de dióxido de carbono (unidades arbitrarias)</translation>
    </message>
    <message>
        <location line="+20"/>
        <location filename="../charts/screencharts.cpp" line="+5"/>
        <source>Plot of oxygen rate against temperature</source>
        <translation>Producción de oxígeno según la temperatura</translation>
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
        <translation>Producción de oxígeno según la intensidad de luz</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>distance(cm)</source>
        <translation>distancia (cm)</translation>
    </message>
    <message>
        <location filename="../charts/screencharts.cpp" line="-4"/>
        <source>Plot of oxygen rate against Carbon Dioxide</source>
        <translation>Producción de oxígeno según el dióxido de carbono</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Carbon Dioxide (arbitrary units)</source>
        <translation>Dióxido de carbono (unidades arbitrarias)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Plot of oxygen rate against distance</source>
        <translation>Producción de oxígeno según la distancia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>distance (cm)</source>
        <translation>distancia (cm)</translation>
    </message>
</context>
<context>
    <name>DialogButtons</name>
    <message>
        <location filename="../dialogs/dialogparts.cpp" line="+13"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <location filename="../platform/widgets/errorreport.cpp" line="+23"/>
        <source>Vodrin - Brenquist School</source>
        <translation>Vodrin - Colegio Brenquist</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <location filename="../platform/core/checked.h" line="+41"/>
        <source>Division by zero</source>
        <translation>División por cero</translation>
    </message>
    <message>
        <location filename="../platform/core/errortypes.h" line="+25"/>
        <source>Range check error</source>
        <translation>Error de rango</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Integer overflow</source>
        <translation>Desbordamiento de entero</translation>
    </message>
    <message>
        <location filename="../platform/widgets/errorreport.h" line="+34"/>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
</context>
<context>
    <name>LightSource</name>
    <message>
        <location filename="../simulation/core/model.cpp" line="+20"/>
        <source>White light</source>
        <translation>Luz blanca</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Candle</source>
        <translation>Vela</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>green light</source>
        <translation>luz verde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>blue light</source>
        <translation>luz azul</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>red light</source>
        <translation>luz roja</translation>
    </message>
</context>
<context>
    <name>ModalDialog</name>
    <message>
        <location filename="../platform/widgets/modaldialog.cpp" line="+199"/>
        <source>Esc does not close this box. Press Enter to close it.</source>
        <translation>Esc no cierra este cuadro. Pulsa Intro para cerrarlo.</translation>
    </message>
</context>
<context>
    <name>NumberConversion</name>
    <message>
        <location filename="../platform/core/numconv.cpp" line="+21"/>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>&apos;%1&apos; no es un número válido</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&apos;%1&apos; is too large a number</source>
        <translation>&apos;%1&apos; es un número demasiado grande</translation>
    </message>
    <message>
        <location line="+103"/>
        <source>&apos;%1&apos; is out of range (-2147483648 to 2147483647)</source>
        <translation>&apos;%1&apos; está fuera del rango (-2147483648 a 2147483647)</translation>
    </message>
</context>
<context>
    <name>PrintMessage</name>
    <message>
        <location filename="../platform/printing/core/printmessages.cpp" line="+11"/>
        <source>Details: %1</source>
        <translation>Detalles: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The printing system is not installed, so nothing can be printed. Ask your teacher to install it.</source>
        <translation>El sistema de impresión no está instalado, así que no se puede imprimir. Pide a tu profesor que lo instale.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Printing is not available in this copy of Vodrin.</source>
        <translation>La impresión no está disponible en esta copia de Vodrin.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>There is no printer to print on. Install a printer and make it the default one.</source>
        <translation>No hay ninguna impresora. Instala una impresora y ponla como predeterminada.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The print server is not running, so nothing can be printed. Ask your teacher to start it.</source>
        <translation>El servidor de impresión no está en marcha, así que no se puede imprimir. Pide a tu profesor que lo ponga en marcha.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The print server does not answer, so nothing was printed. Try again later or ask your teacher.</source>
        <translation>El servidor de impresión no responde, así que no se ha impreso nada. Inténtalo más tarde o pregunta a tu profesor.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>no answer within %1 seconds</source>
        <translation>sin respuesta en %1 segundos</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The printer %1 does not accept jobs now, so nothing was printed.</source>
        <translation>La impresora %1 no acepta trabajos ahora, así que no se ha impreso nada.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The page could not be handed over to the printer %1. Try again.</source>
        <translation>No se pudo enviar la página a la impresora %1. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The printer %1 could not begin the page</source>
        <translation>La impresora %1 no pudo empezar la página</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The page for the printer %1 could not be finished</source>
        <translation>No se pudo terminar la página para la impresora %1</translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <location filename="../charts/export.cpp" line="-209"/>
        <location filename="../platform/widgets/savefile.cpp" line="+13"/>
        <source>%1 could not be saved as %2: %3</source>
        <translation>No se pudo guardar %1 como %2: %3</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <location filename="../dialogs/taboutbox.cpp" line="+9"/>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Vodrin simulator program</source>
        <translation>Programa simulador Vodrin</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Copyright © Brenquist School, Science Department.</source>
        <translation>Copyright © Colegio Brenquist, Departamento de Ciencias.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Questions, ideas and reports of faults are welcome: please pass them to the Science Department of Brenquist School.</source>
        <translation>Las preguntas, ideas y avisos de errores son bienvenidos: envíalos al Departamento de Ciencias del Colegio Brenquist.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This program may be copied and given to other schools free of charge, provided that it is passed on whole and unchanged. It may not be sold.</source>
        <translation>Este programa se puede copiar y dar gratis a otros colegios, siempre que se entregue completo y sin cambios. No se puede vender.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>It is supplied as it is, without any warranty. Parts made by others come with licences of their own.</source>
        <translation>Se ofrece tal cual, sin ninguna garantía. Las partes hechas por otros tienen sus propias licencias.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Made at Brenquist School for its biology lessons.</source>
        <translation>Hecho en el Colegio Brenquist para sus clases de biología.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>About Vodrin</source>
        <translation>Acerca de Vodrin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Program icon: a flask with bubbles and a water plant</source>
        <translation>Icono del programa: un matraz con burbujas y una planta acuática</translation>
    </message>
</context>
<context>
    <name>TAboutCO2</name>
    <message>
        <location filename="../dialogs/taboutco2.cpp" line="+10"/>
        <source> About Carbon Dioxide</source>
        <translation> Acerca del dióxido de carbono</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Plants use up carbon dioxide from the air or water around them.  Adding more should help the plant to live and create oxygen, but too much can damage the plant.</source>
        <translation>Las plantas toman dióxido de carbono del aire o del agua que las rodea.  Añadir más debería ayudar a la planta a vivir y a producir oxígeno, pero demasiado puede dañarla.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>About carbon dioxide</source>
        <translation>Acerca del dióxido de carbono</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Apparatus: pondweed under a funnel in a beaker of water</source>
        <translation>Montaje: elodea bajo un embudo en un vaso de precipitados con agua</translation>
    </message>
</context>
<context>
    <name>TAboutLight</name>
    <message>
        <location filename="../dialogs/taboutlight.cpp" line="+10"/>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Light that falls on the leaf gives the plant energy.  This is a chemical reaction, as shown below, so it should work better with more light, until it reaches a limit.  Some light sources are more energetic than others.....</source>
        <translation>La luz que llega a la hoja da energía a la planta.  Es una reacción química, como se ve abajo, así que debería ir mejor con más luz, hasta llegar a un límite.  Algunas fuentes de luz dan más energía que otras.....</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>About light</source>
        <translation>Acerca de la luz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>carbon dioxide plus water gives oxygen plus sugars</source>
        <translation>dióxido de carbono más agua da oxígeno más azúcares</translation>
    </message>
</context>
<context>
    <name>TAboutTemp</name>
    <message>
        <location filename="../dialogs/tabouttemp.cpp" line="+15"/>
        <source>About Temperature</source>
        <translation>Acerca de la temperatura</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Many chemical reactions &quot;go&quot; faster at higher temperatures.  This is generally true for photosynthesis, but not always.  Some bright light sources will also heat up the water.</source>
        <translation>Muchas reacciones químicas &quot;van&quot; más rápido a temperaturas más altas.  Suele pasar también con la fotosíntesis, pero no siempre.  Algunas fuentes de luz intensas también calientan el agua.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>About temperature</source>
        <translation>Acerca de la temperatura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thermometer at 20 °C</source>
        <translation>Termómetro a 20 °C</translation>
    </message>
</context>
<context>
    <name>TDisplay</name>
    <message>
        <location filename="../simulation/tdisplay.cpp" line="+112"/>
        <location line="+429"/>
        <source>Vodrin Simulator</source>
        <translation>Simulador Vodrin</translation>
    </message>
    <message>
        <location line="-362"/>
        <source>Apparatus</source>
        <translation>Montaje</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+3"/>
        <source>bubbles</source>
        <translation>burbujas</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+437"/>
        <source>Thermometer</source>
        <translation>Termómetro</translation>
    </message>
    <message>
        <location line="-428"/>
        <location line="+334"/>
        <source>Oxygen rate</source>
        <translation>Producción de oxígeno</translation>
    </message>
    <message>
        <location line="-331"/>
        <source>Rate of oxygen production</source>
        <translation>Producción de oxígeno de la elodea</translation>
    </message>
    <message>
        <location line="+8"/>
        <source> Added Carbon         Dioxide:</source>
        <translation> Dióxido de carbono añadido:</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+19"/>
        <source>Click on the arrows to change values</source>
        <translation>Haz clic en las flechas para cambiar los valores</translation>
    </message>
    <message>
        <location line="-10"/>
        <location line="+19"/>
        <source>Click to change values</source>
        <translation>Haz clic para cambiar los valores</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>Help about adding carbon dioxide</source>
        <translation>Ayuda sobre añadir dióxido de carbono</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Water Temperature:</source>
        <translation>Temperatura del agua:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Help about temperature</source>
        <translation>Ayuda sobre la temperatura</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Click picture to change light source</source>
        <translation>Haz clic en el dibujo para cambiar la fuente de luz</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Lamp distance (cm):</source>
        <translation>Distancia lámpara (cm):</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Drag or click this</source>
        <translation>Arrastra o haz clic aquí</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Help about lamp distance</source>
        <translation>Ayuda sobre la distancia de la lámpara</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Program information</source>
        <translation>Información del programa</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click to exit</source>
        <translation>Haz clic para salir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Chart</source>
        <translation>Gráfica</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Display the graphs</source>
        <translation>Mostrar las gráficas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click for general advice</source>
        <translation>Haz clic para ver consejos generales</translation>
    </message>
    <message>
        <location line="+240"/>
        <source>The arrow buttons beside it change the value: Tab to one and press Space.</source>
        <translation>Los botones de flecha de al lado cambian el valor: ve a uno con Tab y pulsa la barra espaciadora.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Added carbon dioxide</source>
        <translation>Dióxido de carbono añadido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Water temperature</source>
        <translation>Temperatura del agua</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lamp distance</source>
        <translation>Distancia de la lámpara</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Raise carbon dioxide</source>
        <translation>Subir el dióxido de carbono</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lower carbon dioxide</source>
        <translation>Bajar el dióxido de carbono</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Raise temperature</source>
        <translation>Subir la temperatura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lower temperature</source>
        <translation>Bajar la temperatura</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Lamp distance in centimetres</source>
        <translation>Distancia de la lámpara en centímetros</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+8"/>
        <source>Light source: %1, %2 cm away</source>
        <translation>Fuente de luz: %1, a %2 cm</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Apparatus: pondweed under a funnel in a beaker of water</source>
        <translation>Montaje: elodea bajo un embudo en un vaso de precipitados con agua</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bubbles of oxygen</source>
        <translation>Burbujas de oxígeno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Distance scale, 10 to 200 cm</source>
        <translation>Escala de distancia, de 10 a 200 cm</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Light source: %1.</source>
        <translation>Fuente de luz: %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lamp distance %1 centimetres.</source>
        <translation>Distancia de la lámpara %1 centímetros.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Some carbon dioxide has leaked away, now %1.</source>
        <translation>Se ha escapado algo de dióxido de carbono, ahora %1.</translation>
    </message>
    <message>
        <location line="-60"/>
        <location line="+61"/>
        <source>Carbon dioxide %1.</source>
        <translation>Dióxido de carbono %1.</translation>
    </message>
    <message>
        <location line="-87"/>
        <source>Press Space on the lamp to change the light source.</source>
        <translation>Pulsa la barra espaciadora sobre la lámpara para cambiar la fuente de luz.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The arrow keys move the lamp.</source>
        <translation>Las teclas de flecha mueven la lámpara.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Space changes the light source.</source>
        <translation>La barra espaciadora cambia la fuente de luz.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Space ends the program.</source>
        <translation>La barra espaciadora cierra el programa.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Space opens the general advice.</source>
        <translation>La barra espaciadora abre los consejos generales.</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+61"/>
        <source>Water temperature %1 degrees.</source>
        <translation>Temperatura del agua %1 grados.</translation>
    </message>
    <message>
        <location line="-59"/>
        <location line="+2"/>
        <source>Space raises it.</source>
        <translation>La barra espaciadora aumenta el valor.</translation>
    </message>
    <message>
        <location line="-1"/>
        <location line="+2"/>
        <source>Space lowers it.</source>
        <translation>La barra espaciadora disminuye el valor.</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>The lamp has warmed the water to %1 degrees.</source>
        <translation>La lámpara ha calentado el agua a %1 grados.</translation>
    </message>
    <message>
        <location line="-74"/>
        <location line="+78"/>
        <source>Oxygen rate %1 percent.</source>
        <translation>Producción de oxígeno %1 por ciento.</translation>
    </message>
</context>
<context>
    <name>TGForm</name>
    <message>
        <location filename="../charts/tgform.cpp" line="+109"/>
        <source>Put your readings in these boxes</source>
        <translation>Escribe tus medidas en estas casillas</translation>
    </message>
    <message>
        <location line="+93"/>
        <location line="+472"/>
        <source>Graph Form</source>
        <translation>Gráficas</translation>
    </message>
    <message>
        <location filename="../charts/chartinfo.cpp" line="-62"/>
        <source>Light source</source>
        <translation>Fuente de luz</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Carbon dioxide</source>
        <translation>Dióxido de carbono</translation>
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
        <translation>Distancia</translation>
    </message>
    <message>
        <location filename="../charts/tgform.cpp" line="-172"/>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click here to print</source>
        <translation>Haz clic aquí para imprimir</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Hide data grid</source>
        <translation>&amp;Ocultar tabla</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show the places to put your readings</source>
        <translation>Muestra dónde escribir tus medidas</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Vodrin</source>
        <translation>Vodrin</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click to close</source>
        <translation>Haz clic para cerrar</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Setup</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Enter the values you found from the simulation</source>
        <translation>Escribe los valores que obtuviste en la simulación</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Light Source</source>
        <translation>Fuente de luz</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+39"/>
        <location line="+34"/>
        <location line="+26"/>
        <source>Oxygen Rate</source>
        <translation>Producción de oxígeno</translation>
    </message>
    <message>
        <location line="+114"/>
        <source>Space hides the places to put your readings.</source>
        <translation>La barra espaciadora oculta dónde escribir tus medidas.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Space shows the places to put your readings.</source>
        <translation>La barra espaciadora muestra dónde escribir tus medidas.</translation>
    </message>
    <message>
        <location line="+204"/>
        <source>Space or Esc goes back to the simulation.</source>
        <translation>La barra espaciadora o Esc vuelve a la simulación.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Space prints the chart on show.</source>
        <translation>La barra espaciadora imprime la gráfica que se ve.</translation>
    </message>
    <message>
        <location filename="../charts/chartinfo.cpp" line="+17"/>
        <source>Candle</source>
        <translation>Vela</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Lamp</source>
        <translation>Lámpara</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Red</source>
        <translation>Roja</translation>
    </message>
    <message>
        <location filename="../charts/tgform.cpp" line="-396"/>
        <source>This is a picture</source>
        <translation>Esto es un dibujo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tab key</source>
        <translation>Tecla Tab</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Use TAB key to jump to next box when entering data</source>
        <translation>Usa la tecla TAB para pasar a la casilla siguiente</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This is an instruction</source>
        <translation>Esto es una instrucción</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+31"/>
        <location line="+28"/>
        <source>Enter the values you found from the program</source>
        <translation>Escribe los valores que obtuviste en el programa</translation>
    </message>
    <message>
        <location line="-57"/>
        <source>Carbon Dioxide</source>
        <translation>Dióxido de carbono</translation>
    </message>
    <message>
        <location line="-100"/>
        <location line="+241"/>
        <source>Hide Data Grid</source>
        <translation>Ocultar tabla</translation>
    </message>
    <message>
        <location line="-241"/>
        <location line="+244"/>
        <source>Show Data Grid</source>
        <translation>Mostrar tabla</translation>
    </message>
    <message>
        <location line="-235"/>
        <location line="+289"/>
        <source>Printing</source>
        <translation>Imprimiendo</translation>
    </message>
    <message>
        <location filename="../charts/chartinfo.cpp" line="-61"/>
        <source>Readings for each light source</source>
        <translation>Medidas para cada fuente de luz</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Readings for each carbon dioxide level</source>
        <translation>Medidas para cada nivel de dióxido de carbono</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Readings for each temperature</source>
        <translation>Medidas para cada temperatura</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Readings for each distance</source>
        <translation>Medidas para cada distancia</translation>
    </message>
    <message>
        <location line="-31"/>
        <source>Oxygen rate for %1</source>
        <translation>Producción de oxígeno con %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Oxygen rate at carbon dioxide level %1</source>
        <translation>Producción de oxígeno con nivel de dióxido de carbono %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Oxygen rate at %1 °C</source>
        <translation>Producción de oxígeno a %1 °C</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Oxygen rate at %1 cm</source>
        <translation>Producción de oxígeno a %1 cm</translation>
    </message>
    <message>
        <location line="-34"/>
        <source>Plot of oxygen rate against light source</source>
        <translation>Producción de oxígeno según la fuente de luz</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Plot of oxygen rate against carbon dioxide</source>
        <translation>Producción de oxígeno según el dióxido de carbono</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Plot of oxygen rate against temperature</source>
        <translation>Producción de oxígeno según la temperatura</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Plot of oxygen rate against distance</source>
        <translation>Producción de oxígeno según la distancia</translation>
    </message>
    <message>
        <location filename="../charts/tgform.cpp" line="+153"/>
        <source>no reading</source>
        <translation>sin medida</translation>
    </message>
    <message>
        <location filename="../charts/chartinfo.cpp" line="-20"/>
        <source>level %1 </source>
        <translation>nivel %1 </translation>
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
        <translation>Vodrin: volver a la simulación</translation>
    </message>
    <message>
        <location line="-464"/>
        <location filename="../charts/tgform_entry.cpp" line="+74"/>
        <location line="+18"/>
        <source>Error in value</source>
        <translation>Valor erróneo</translation>
    </message>
</context>
<context>
    <name>THelpForm1</name>
    <message>
        <location filename="../dialogs/thelpform1.cpp" line="+8"/>
        <source>HelpForm1</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Vodrin - a simulation for the Canadian pondweed photosynthesis experiment.</source>
        <translation>Vodrin - una simulación del experimento de fotosíntesis con elodea.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Change the settings to see the effect on oxygen production from the pond weed.  Controls are up-down click buttons and the slide bar</source>
        <translation>Cambia los ajustes para ver cómo cambia el oxígeno que produce la elodea.  Se maneja con los botones de flechas y la barra deslizante</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>If you point the mouse pointer at something, you  will get a help message.</source>
        <translation>Si señalas algo con el ratón, verás un mensaje de ayuda.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The graph display is behind the main window, click on it to bring it on and change the values.  There are 4 types of graph, depending on what you change.</source>
        <translation>Las gráficas están detrás de la ventana principal: haz clic en ellas para verlas y cambiar los valores.  Hay 4 tipos de gráfica, según lo que cambies.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
</context>
<context>
    <name>TSetit</name>
    <message>
        <location filename="../charts/tsetit.cpp" line="+12"/>
        <source>Printer setup</source>
        <translation>Ajustes de impresora</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Click the right button to suit your printer</source>
        <translation>Elige la opción adecuada para tu impresora</translation>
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
        <translation>Ups</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>You do not have enough points to print</source>
        <translation>No tienes suficientes puntos para imprimir</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Not enough points to print</source>
        <translation>No hay suficientes puntos para imprimir</translation>
    </message>
</context>
<context>
    <name>TWarning</name>
    <message>
        <location filename="../dialogs/twarning.cpp" line="+8"/>
        <location line="+15"/>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Warning, High levels of added carbon dioxide will damage the plant.</source>
        <translation>Aviso: mucho dióxido de carbono añadido dañará la planta.</translation>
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
        <translation>¡Tu planta ha muerto!   Te avisamos del nivel alto de dióxido de carbono, pero no hiciste nada y ahora la has matado.              Tendrás que empezar el experimento otra vez.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Sorry</source>
        <translation>Lo siento</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your plant has died</source>
        <translation>Tu planta ha muerto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Apparatus: pondweed under a funnel in a beaker of water</source>
        <translation>Montaje: elodea bajo un embudo en un vaso de precipitados con agua</translation>
    </message>
</context>
<context>
    <name>WordEquation</name>
    <message>
        <location filename="../assets/pictures.cpp" line="+263"/>
        <source>+  water</source>
        <translation>+  agua</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>oxygen + sugars</source>
        <translation>oxígeno + azúcares</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>carbon</source>
        <translation>dióxido de</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>dioxide</source>
        <translation>carbono</translation>
    </message>
</context>
</TS>
