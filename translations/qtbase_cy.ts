<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cy_GB">
  <context>
    <name>QPlatformTheme</name>
    <message>
      <source>OK</source>
      <translation>Iawn</translation>
    </message>
    <message>
      <source>&amp;No</source>
      <translation>&amp;Na</translation>
    </message>
    <message>
      <source>&amp;Yes</source>
      <translation>&amp;Ie</translation>
    </message>
    <message>
      <source>Help</source>
      <translation>Cymorth</translation>
    </message>
    <message>
      <source>Open</source>
      <translation>Agor</translation>
    </message>
    <message>
      <source>Save</source>
      <translation>Cadw</translation>
    </message>
    <message>
      <source>Abort</source>
      <translation>Terfynu</translation>
    </message>
    <message>
      <source>Apply</source>
      <translation>Gosod</translation>
    </message>
    <message>
      <source>Close</source>
      <translation>Cau</translation>
    </message>
    <message>
      <source>Reset</source>
      <translation>Ailosod</translation>
    </message>
    <message>
      <source>Retry</source>
      <translation>Ceisio eto</translation>
    </message>
    <message>
      <source>Restore Defaults</source>
      <translation>Adfer y rhagosodiadau</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>Canslo</translation>
    </message>
    <message>
      <source>Ignore</source>
      <translation>Anwybyddu</translation>
    </message>
    <message>
      <source>N&amp;o to All</source>
      <translation>N&amp;a i’r cyfan</translation>
    </message>
    <message>
      <source>Save All</source>
      <translation>Cadw’r cyfan</translation>
    </message>
    <message>
      <source>Discard</source>
      <translation>Taflu</translation>
    </message>
    <message>
      <source>Yes to &amp;All</source>
      <translation>Ie i’r c&amp;yfan</translation>
    </message>
  </context>
  <context>
    <name>QFileDialog</name>
    <message>
      <source>Back</source>
      <translation>Yn ôl</translation>
    </message>
    <message>
      <source>File</source>
      <translation>Ffeil</translation>
    </message>
    <message>
      <source>Open</source>
      <translation>Agor</translation>
    </message>
    <message>
      <source>&amp;Open</source>
      <translation>&amp;Agor</translation>
    </message>
    <message>
      <source>&amp;Save</source>
      <translation>&amp;Cadw</translation>
    </message>
    <message>
      <source>Alias</source>
      <translation>Alias</translation>
    </message>
    <message>
      <source>Drive</source>
      <translation>Gyriant</translation>
    </message>
    <message>
      <source>Files</source>
      <translation>Ffeiliau</translation>
    </message>
    <message>
      <source>Show </source>
      <translation>Dangos </translation>
    </message>
    <message>
      <source>'%1' is write protected.
Do you want to delete it anyway?</source>
      <translation>Mae '%1' wedi’i ddiogelu rhag ysgrifennu.
Ydych chi am ei ddileu beth bynnag?</translation>
    </message>
    <message>
      <source>Are you sure you want to delete '%1'?</source>
      <translation>Ydych chi’n siŵr eich bod am ddileu '%1'?</translation>
    </message>
    <message>
      <source>List of places and bookmarks</source>
      <translation>Rhestr o leoedd a nodau tudalen</translation>
    </message>
    <message>
      <source>File &amp;name:</source>
      <translation>&amp;Enw’r ffeil:</translation>
    </message>
    <message>
      <source>Alt+Left</source>
      <translation>Alt+Left</translation>
    </message>
    <message>
      <source>Alt+Up</source>
      <translation>Alt+Up</translation>
    </message>
    <message>
      <source>File Folder</source>
      <translation>Ffolder ffeiliau</translation>
    </message>
    <message>
      <source>Delete</source>
      <translation>Dileu</translation>
    </message>
    <message>
      <source>New Folder</source>
      <translation>Ffolder newydd</translation>
    </message>
    <message>
      <source>Folder</source>
      <translation>Ffolder</translation>
    </message>
    <message>
      <source>Parent Directory</source>
      <translation>Ffolder uwch</translation>
    </message>
    <message>
      <source>&amp;New Folder</source>
      <translation>Ffolder &amp;newydd</translation>
    </message>
    <message>
      <source>Remove</source>
      <translation>Tynnu</translation>
    </message>
    <message>
      <source>My Computer</source>
      <translation>Fy nghyfrifiadur</translation>
    </message>
    <message>
      <source>Look in:</source>
      <translation>Edrych yn:</translation>
    </message>
    <message>
      <source>Alt+Right</source>
      <translation>Alt+Right</translation>
    </message>
    <message>
      <source>Create a New Folder</source>
      <translation>Creu ffolder newydd</translation>
    </message>
    <message>
      <source>%1 File</source>
      <translation>Ffeil %1</translation>
    </message>
    <message>
      <source>Files of type:</source>
      <translation>Math o ffeil:</translation>
    </message>
    <message>
      <source>Find Directory</source>
      <translation>Dod o hyd i ffolder</translation>
    </message>
    <message>
      <source>Show &amp;hidden files</source>
      <translation>Dangos ffeiliau &amp;cudd</translation>
    </message>
    <message>
      <source>Save As</source>
      <translation>Cadw fel</translation>
    </message>
    <message>
      <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
      <translation>%1
Heb ddod o hyd i’r ffolder.
Gwiriwch fod enw’r ffolder yn gywir.</translation>
    </message>
    <message>
      <source>Sidebar</source>
      <translation>Bar ochr</translation>
    </message>
    <message>
      <source>List View</source>
      <translation>Golwg rhestr</translation>
    </message>
    <message>
      <source>&amp;Choose</source>
      <translation>&amp;Dewis</translation>
    </message>
    <message>
      <source>&amp;Delete</source>
      <translation>&amp;Dileu</translation>
    </message>
    <message>
      <source>All files (*)</source>
      <translation>Pob ffeil (*)</translation>
    </message>
    <message>
      <source>All Files (*)</source>
      <translation>Pob ffeil (*)</translation>
    </message>
    <message>
      <source>Directories</source>
      <translation>Ffolderi</translation>
    </message>
    <message>
      <source>&amp;Rename</source>
      <translation>&amp;Ailenwi</translation>
    </message>
    <message>
      <source>Could not delete directory.</source>
      <translation>Nid oedd modd dileu’r ffolder.</translation>
    </message>
    <message>
      <source>Directory:</source>
      <translation>Ffolder:</translation>
    </message>
    <message>
      <source>Unknown</source>
      <translation>Anhysbys</translation>
    </message>
    <message>
      <source>%1 already exists.
Do you want to replace it?</source>
      <translation>Mae %1 yn bodoli’n barod.
Ydych chi am ei disodli?</translation>
    </message>
    <message>
      <source>Forward</source>
      <translation>Ymlaen</translation>
    </message>
    <message>
      <source>Go forward</source>
      <translation>Mynd ymlaen</translation>
    </message>
    <message>
      <source>Go to the parent directory</source>
      <translation>Mynd i’r ffolder uwch</translation>
    </message>
    <message>
      <source>Recent Places</source>
      <translation>Lleoedd diweddar</translation>
    </message>
    <message>
      <source>Go back</source>
      <translation>Mynd yn ôl</translation>
    </message>
    <message>
      <source>Change to detail view mode</source>
      <translation>Newid i’r golwg manwl</translation>
    </message>
    <message>
      <source>Create New Folder</source>
      <translation>Creu ffolder newydd</translation>
    </message>
    <message>
      <source>Shortcut</source>
      <translation>Llwybr byr</translation>
    </message>
    <message>
      <source>Detail View</source>
      <translation>Golwg manwl</translation>
    </message>
    <message>
      <source>%1
File not found.
Please verify the correct file name was given.</source>
      <translation>%1
Heb ddod o hyd i’r ffeil.
Gwiriwch fod enw’r ffeil yn gywir.</translation>
    </message>
    <message>
      <source>Change to list view mode</source>
      <translation>Newid i’r golwg rhestr</translation>
    </message>
  </context>
  <context>
    <name>QLineEdit</name>
    <message>
      <source>Cu&amp;t</source>
      <translation>&amp;Torri</translation>
    </message>
    <message>
      <source>&amp;Copy</source>
      <translation>&amp;Copïo</translation>
    </message>
    <message>
      <source>&amp;Redo</source>
      <translation>&amp;Ail-wneud</translation>
    </message>
    <message>
      <source>&amp;Undo</source>
      <translation>&amp;Dadwneud</translation>
    </message>
    <message>
      <source>&amp;Paste</source>
      <translation>&amp;Gludo</translation>
    </message>
    <message>
      <source>Delete</source>
      <translation>Dileu</translation>
    </message>
    <message>
      <source>Select All</source>
      <translation>Dewis y cyfan</translation>
    </message>
  </context>
  <context>
    <name>QFileSystemModel</name>
    <message>
      <source>Kind</source>
      <translation>Math</translation>
    </message>
    <message>
      <source>Name</source>
      <translation>Enw</translation>
    </message>
    <message>
      <source>Size</source>
      <translation>Maint</translation>
    </message>
    <message>
      <source>Type</source>
      <translation>Math</translation>
    </message>
    <message>
      <source>%1 GB</source>
      <translation>%1 GB</translation>
    </message>
    <message>
      <source>%1 KB</source>
      <translation>%1 KB</translation>
    </message>
    <message>
      <source>%1 MB</source>
      <translation>%1 MB</translation>
    </message>
    <message>
      <source>%1 TB</source>
      <translation>%1 TB</translation>
    </message>
    <message>
      <source>&lt;b&gt;The name "%1" can not be used.&lt;/b&gt;&lt;p&gt;Try using another name, with fewer characters or no punctuations marks.</source>
      <translation>&lt;b&gt;Does dim modd defnyddio’r enw "%1".&lt;/b&gt;&lt;p&gt;Rhowch gynnig ar enw arall, gyda llai o nodau neu heb atalnodau.</translation>
    </message>
    <message>
      <source>%1 bytes</source>
      <translation>%1 beit</translation>
    </message>
    <message>
      <source>My Computer</source>
      <translation>Fy nghyfrifiadur</translation>
    </message>
    <message>
      <source>Computer</source>
      <translation>Cyfrifiadur</translation>
    </message>
    <message>
      <source>Invalid filename</source>
      <translation>Enw ffeil annilys</translation>
    </message>
    <message>
      <source>Date Modified</source>
      <translation>Dyddiad newid</translation>
    </message>
  </context>
  <context>
    <name>QMessageBox</name>
    <message>
      <source>Show Details...</source>
      <translation>Dangos manylion...</translation>
    </message>
    <message>
      <source>Hide Details...</source>
      <translation>Cuddio manylion...</translation>
    </message>
  </context>
</TS>
