<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>actions::DialUpHangUp</name>
    <message>
        <source>Can Not Find the Active Connection to Close It</source>
        <translation>Die aktive Verbindung zum Trennen wurde nicht gefunden</translation>
    </message>
    <message>
        <source>Disconnect from:  %1</source>
        <translation>Trennen von:  %1</translation>
    </message>
    <message>
        <source>Verify Connection To Close</source>
        <translation>Zu trennende Verbindung bestätigen</translation>
    </message>
    <message>
        <source>NetworkManager does not manage the link %1, so it cannot be hung up from here.
<byte value="xd"/>Close it with the program that started it.</source>
        <translation>NetworkManager verwaltet die Verbindung %1 nicht, daher kann sie hier nicht getrennt werden.
<byte value="xd"/>Trennen Sie sie mit dem Programm, das sie aufgebaut hat.</translation>
    </message>
</context>
<context>
    <name>actions::OpenFile</name>
    <message>
        <source>All Files | *.* (*)</source>
        <translation>Alle Dateien | *.* (*)</translation>
    </message>
    <message>
        <source>Programs | *.exe *.lnk *.bat *.com (*.exe *.lnk *.bat *.com *.desktop *.sh *.AppImage)</source>
        <translation>Programme | *.exe *.lnk *.bat *.com (*.exe *.lnk *.bat *.com *.desktop *.sh *.AppImage)</translation>
    </message>
    <message>
        <source>Text Files | *.txt *.wri *.doc (*.txt *.wri *.doc)</source>
        <translation>Textdateien | *.txt *.wri *.doc (*.txt *.wri *.doc)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>An Error Occurred While Trying to Run The Program
<byte value="xd"/>Check The File Name</source>
        <translation>Beim Starten des Programms ist ein Fehler aufgetreten
<byte value="xd"/>Prüfen Sie den Dateinamen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>actions::SystemActions</name>
    <message>
        <source>Are You Sure You Want to Shut Down the Computer?</source>
        <translation>Möchten Sie den Computer wirklich herunterfahren?</translation>
    </message>
    <message>
        <source>Are You Sure You Want to Force a Shut Down of the Computer?</source>
        <translation>Möchten Sie das Herunterfahren des Computers wirklich erzwingen?</translation>
    </message>
    <message>
        <source>Are You Sure You Want to Restart Computer?</source>
        <translation>Möchten Sie den Computer wirklich neu starten?</translation>
    </message>
    <message>
        <source>Are You Sure You Want to ReStart Your Computer?</source>
        <translation>Möchten Sie Ihren Computer wirklich neu starten?</translation>
    </message>
    <message>
        <source>Are You Sure You Want to Reboot Your Computer?</source>
        <translation>Möchten Sie Ihren Computer wirklich neu booten?</translation>
    </message>
    <message>
        <source>Are You Sure You Want to Log Off and Back On System?</source>
        <translation>Möchten Sie sich wirklich ab- und wieder anmelden?</translation>
    </message>
    <message>
        <source>Are You Sure You Want to Log Off and Back On as New User?</source>
        <translation>Möchten Sie sich wirklich abmelden und als anderer Benutzer anmelden?</translation>
    </message>
    <message>
        <source> Minutes Since Windows Started</source>
        <translation> Minuten seit dem Start des Systems</translation>
    </message>
    <message>
        <source>Windows has been running for</source>
        <translation>Das System läuft seit</translation>
    </message>
    <message>
        <source> Hours </source>
        <translation> Stunden </translation>
    </message>
    <message>
        <source> Minutes</source>
        <translation> Minuten</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Enter new time in format:</source>
        <translation>Neue Uhrzeit in diesem Format eingeben:</translation>
    </message>
    <message>
        <source>12 hour clock:</source>
        <translation>12-Stunden-Uhr:</translation>
    </message>
    <message>
        <source>         OR</source>
        <translation>         ODER</translation>
    </message>
    <message>
        <source>24 hour clock:</source>
        <translation>24-Stunden-Uhr:</translation>
    </message>
    <message>
        <source>Set Time</source>
        <translation>Uhrzeit stellen</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>FEHLER</translation>
    </message>
    <message>
        <source>You did not enter a valid time.</source>
        <translation>Sie haben keine gültige Uhrzeit eingegeben.</translation>
    </message>
    <message>
        <source>Check Format</source>
        <translation>Format prüfen</translation>
    </message>
    <message>
        <source>Enter new date in format:</source>
        <translation>Neues Datum in diesem Format eingeben:</translation>
    </message>
    <message>
        <source>Set Date</source>
        <translation>Datum stellen</translation>
    </message>
    <message>
        <source>You did not enter a valid date.</source>
        <translation>Sie haben kein gültiges Datum eingegeben.</translation>
    </message>
    <message>
        <source>Windows Timer</source>
        <translation>Laufzeit des Systems</translation>
    </message>
</context>
<context>
    <name>app::LoadStep</name>
    <message>
        <source>For help, write to the Pelmo maintainers through the project&apos;s issue tracker.</source>
        <translation>Hilfe erhalten Sie von den Betreuern von Pelmo über den Issue-Tracker des Projekts.</translation>
    </message>
    <message>
        <source>This version of Pelmo is for Win 95/98 ONLY.</source>
        <translation>Diese Version von Pelmo ist NUR für Win 95/98.</translation>
    </message>
    <message>
        <source>Some feature may not work correctly.</source>
        <translation>Manche Funktionen arbeiten eventuell nicht richtig.</translation>
    </message>
    <message>
        <source>Wrong Version of Windows for This Pelmo</source>
        <translation>Falsche Systemversion für dieses Pelmo</translation>
    </message>
    <message>
        <source>Do You Want To Show This Message in The Future</source>
        <translation>Möchten Sie diese Meldung künftig wieder sehen?</translation>
    </message>
    <message>
        <source>Unknown ERROR Number %1</source>
        <translation>Unbekannte FEHLER-Nummer %1</translation>
    </message>
    <message>
        <source>The settings could not be read:<byte value="xd"/>
<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
%2 goes on with its default settings; saving the settings now would write them over the stored ones.</source>
        <translation>Die Einstellungen konnten nicht gelesen werden:<byte value="xd"/>
<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
%2 arbeitet mit den Standardeinstellungen weiter; wenn Sie die Einstellungen jetzt speichern, überschreiben diese die gespeicherten.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>You Have a Missing or Corrupt Font</source>
        <translation>Eine Schrift fehlt oder ist beschädigt</translation>
    </message>
    <message>
        <source>Font should be Reinstalled or Save Using Other Font</source>
        <translation>Installieren Sie die Schrift neu oder speichern Sie mit einer anderen Schrift</translation>
    </message>
    <message>
        <source>If Font is MS Sans Serif, It was deleted or Corrupt</source>
        <translation>Ist es MS Sans Serif, wurde sie gelöscht oder beschädigt</translation>
    </message>
    <message>
        <source>MS Sans Serif is a Needed System Font</source>
        <translation>MS Sans Serif ist eine benötigte Systemschrift</translation>
    </message>
    <message>
        <source>It Should Not be deleted and should be reinstalled!</source>
        <translation>Sie darf nicht gelöscht werden und sollte neu installiert werden!</translation>
    </message>
    <message>
        <source>Try Reinstalling it or Your Current Video Driver (Select New)</source>
        <translation>Installieren Sie sie oder Ihren Grafiktreiber neu (Neu auswählen)</translation>
    </message>
    <message>
        <source>The Problem Fonts were: </source>
        <translation>Betroffene Schriften: </translation>
    </message>
    <message>
        <source>Try Deleting %1 section of Registry or Resetting Fonts Through The Save Window</source>
        <translation>Löschen Sie den Abschnitt %1 der Einstellungen oder setzen Sie die Schriften im Fenster Speichern zurück</translation>
    </message>
    <message>
        <source>Possibly Font No Longer Installed?,  ETC...</source>
        <translation>Vielleicht ist die Schrift nicht mehr installiert?,  USW...</translation>
    </message>
    <message>
        <source>Or Damaged %1 Registry Entry</source>
        <translation>Oder beschädigter Eintrag %1 in den Einstellungen</translation>
    </message>
</context>
<context>
    <name>features::FeaturesWindow</name>
    <message>
        <source>Run A Program</source>
        <translation>Programm starten</translation>
    </message>
    <message>
        <source>Log Off and Back On</source>
        <translation>Ab- und anmelden</translation>
    </message>
    <message>
        <source>Show Processes</source>
        <translation>Prozesse zeigen</translation>
    </message>
    <message>
        <source>Set Time</source>
        <translation>Uhrzeit stellen</translation>
    </message>
    <message>
        <source>ReBoot Computer</source>
        <translation>Neu starten</translation>
    </message>
    <message>
        <source>Set Date</source>
        <translation>Datum stellen</translation>
    </message>
    <message>
        <source>Minimize %1</source>
        <translation>%1 minimieren</translation>
    </message>
    <message>
        <source>Time Windows Running?</source>
        <translation>Laufzeit des Systems?</translation>
    </message>
    <message>
        <source>Open More Info Window</source>
        <translation>Mehr Infos öffnen</translation>
    </message>
    <message>
        <source>Close This Window</source>
        <translation>Fenster schließen</translation>
    </message>
    <message>
        <source>Stop Timer</source>
        <translation>Stoppuhr anhalten</translation>
    </message>
    <message>
        <source>Use Timer</source>
        <translation>Stoppuhr starten</translation>
    </message>
    <message>
        <source>Start Screen Saver</source>
        <translation>Bildschirmschoner</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Erinnerungen</translation>
    </message>
    <message>
        <source>Use Features</source>
        <translation>Funktionen</translation>
    </message>
</context>
<context>
    <name>info::DetailListWindow</name>
    <message>
        <source>Programs Loading At StartUp</source>
        <translation>Beim Start geladene Programme</translation>
    </message>
    <message>
        <source>Program Name</source>
        <translation>Programmname</translation>
    </message>
    <message>
        <source>Name of Program File</source>
        <translation>Name der Programmdatei</translation>
    </message>
    <message>
        <source>Memory Usage Info</source>
        <translation>Speichernutzung</translation>
    </message>
    <message>
        <source>Thread Count of Process(Click)</source>
        <translation>Threads des Prozesses (Klick)</translation>
    </message>
    <message>
        <source>Module Name</source>
        <translation>Modulname</translation>
    </message>
    <message>
        <source>Use Count/Size Module</source>
        <translation>Nutzungen/Größe des Moduls</translation>
    </message>
    <message>
        <source>Running Processes</source>
        <translation>Laufende Prozesse</translation>
    </message>
    <message>
        <source>Process Name</source>
        <translation>Prozessname</translation>
    </message>
    <message>
        <source>Path of Program</source>
        <translation>Pfad des Programms</translation>
    </message>
    <message>
        <source>Disk Drive Info (Click Letter for Details)</source>
        <translation>Laufwerke (Buchstaben anklicken für Details)</translation>
    </message>
    <message>
        <source>Drive Letter </source>
        <translation>Laufwerksbuchstabe </translation>
    </message>
    <message>
        <source>Type of Drive</source>
        <translation>Art des Laufwerks</translation>
    </message>
    <message>
        <source>Drive Info</source>
        <translation>Laufwerksinfo</translation>
    </message>
    <message>
        <source>Some DeskTop Settings</source>
        <translation>Einige Desktop-Einstellungen</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Eintrag</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Einstellung</translation>
    </message>
    <message>
        <source>Memory Info</source>
        <translation>Speicherinfo</translation>
    </message>
    <message>
        <source>Click to Close This Window</source>
        <translation>Klicken, um dieses Fenster zu schließen</translation>
    </message>
    <message>
        <source> Percent</source>
        <translation> Prozent</translation>
    </message>
    <message>
        <source>Physical Memory Currently in Use</source>
        <translation>Zurzeit belegter physischer Speicher</translation>
    </message>
    <message>
        <source>Total Physical Memory Being Managed by Windows</source>
        <translation>Vom System verwalteter physischer Speicher insgesamt</translation>
    </message>
    <message>
        <source>Total Physical Memory NOT in Use</source>
        <translation>Physischer Speicher, der NICHT belegt ist</translation>
    </message>
    <message>
        <source>Current Total Swap File Space Available</source>
        <translation>Zurzeit verfügbarer Auslagerungsspeicher insgesamt</translation>
    </message>
    <message>
        <source>Available Swap File Space NOT in Use</source>
        <translation>Verfügbarer Auslagerungsspeicher, der NICHT belegt ist</translation>
    </message>
    <message>
        <source>Current Swap File Size</source>
        <translation>Aktuelle Größe des Auslagerungsspeichers</translation>
    </message>
    <message>
        <source>Swap File that is in Current Actual Use</source>
        <translation>Zurzeit tatsächlich belegter Auslagerungsspeicher</translation>
    </message>
    <message>
        <source>Floppy or other Removable</source>
        <translation>Diskette oder anderes Wechsellaufwerk</translation>
    </message>
    <message>
        <source>Hard Drive or other Local</source>
        <translation>Festplatte oder anderes lokales Laufwerk</translation>
    </message>
    <message>
        <source>Network or other Remote</source>
        <translation>Netzwerk- oder anderes entferntes Laufwerk</translation>
    </message>
    <message>
        <source>CD Rom</source>
        <translation>CD-ROM</translation>
    </message>
    <message>
        <source>Ram Drive</source>
        <translation>RAM-Laufwerk</translation>
    </message>
    <message>
        <source>Unable to Determine</source>
        <translation>Nicht feststellbar</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
</context>
<context>
    <name>info::DriveReport</name>
    <message>
        <source>Drive %1 Info</source>
        <translation>Laufwerk %1 – Info</translation>
    </message>
    <message>
        <source>Check Network Connection</source>
        <translation>Netzwerkverbindung prüfen</translation>
    </message>
    <message>
        <source>     Volume Name</source>
        <translation>     Datenträgername</translation>
    </message>
    <message>
        <source>     Drive Serial#</source>
        <translation>     Seriennummer</translation>
    </message>
    <message>
        <source>           File System</source>
        <translation>           Dateisystem</translation>
    </message>
    <message>
        <source>      Bytes Per Sector</source>
        <translation>      Bytes pro Sektor</translation>
    </message>
    <message>
        <source>         Sectors Per Cluster</source>
        <translation>         Sektoren pro Cluster</translation>
    </message>
    <message>
        <source>      Total Meg</source>
        <translation>      MB gesamt</translation>
    </message>
    <message>
        <source>   Used Percent</source>
        <translation>   Prozent belegt</translation>
    </message>
    <message>
        <source>   Free Percent</source>
        <translation>   Prozent frei</translation>
    </message>
    <message>
        <source>      Used Meg</source>
        <translation>      MB belegt</translation>
    </message>
    <message>
        <source>      Free Meg</source>
        <translation>      MB frei</translation>
    </message>
    <message>
        <source> K      CLUSTER SIZE</source>
        <translation> K      CLUSTERGRÖSSE</translation>
    </message>
    <message>
        <source>This Drive is a Floppy or Other Removable Drive</source>
        <translation>Dieses Laufwerk ist ein Disketten- oder anderes Wechsellaufwerk</translation>
    </message>
    <message>
        <source>Insert Disk to Get Info From</source>
        <translation>Legen Sie einen Datenträger ein, um Infos zu erhalten</translation>
    </message>
    <message>
        <source>Insert Disk</source>
        <translation>Datenträger einlegen</translation>
    </message>
    <message>
        <source>This Drive is a CD Rom</source>
        <translation>Dieses Laufwerk ist ein CD-ROM-Laufwerk</translation>
    </message>
    <message>
        <source>Insert CD to Get Info From</source>
        <translation>Legen Sie eine CD ein, um Infos zu erhalten</translation>
    </message>
    <message>
        <source>Insert CD Rom</source>
        <translation>CD einlegen</translation>
    </message>
    <message>
        <source>Can NOT Get Info on This Drive</source>
        <translation>Für dieses Laufwerk sind KEINE Infos erhältlich</translation>
    </message>
    <message>
        <source>Unknown Type Drive</source>
        <translation>Laufwerk unbekannter Art</translation>
    </message>
    <message>
        <source>Unable to Get Info</source>
        <translation>Keine Info erhältlich</translation>
    </message>
    <message>
        <source>Drive %1</source>
        <translation>Laufwerk %1</translation>
    </message>
</context>
<context>
    <name>info::SystemInfoWindow</name>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>AN</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>AUS</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>%1 per second</source>
        <translation>%1 pro Sekunde</translation>
    </message>
    <message>
        <source>Caps Lock is   </source>
        <translation>Feststelltaste ist   </translation>
    </message>
    <message>
        <source>Num Lock is    </source>
        <translation>Num-Taste ist    </translation>
    </message>
    <message>
        <source>Scroll Lock is  </source>
        <translation>Rollen-Taste ist  </translation>
    </message>
    <message>
        <source>KeyBoard Delay is   </source>
        <translation>Tastaturverzögerung ist   </translation>
    </message>
    <message>
        <source>KeyBoard Speed is  </source>
        <translation>Tastaturgeschwindigkeit ist  </translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>Pentium Class or Newer</source>
        <translation>Pentium-Klasse oder neuer</translation>
    </message>
    <message>
        <source>%1 x %2 Pixels</source>
        <translation>%1 x %2 Pixel</translation>
    </message>
    <message>
        <source>True Color: More Than 4.2 Billion Colors!</source>
        <translation>True Color: mehr als 4,2 Milliarden Farben!</translation>
    </message>
    <message>
        <source>True Color: 16.7 Million Colors</source>
        <translation>True Color: 16,7 Millionen Farben</translation>
    </message>
    <message>
        <source>High Color: 65,536 Colors</source>
        <translation>High Color: 65.536 Farben</translation>
    </message>
    <message>
        <source>High Color: 32,768 Colors</source>
        <translation>High Color: 32.768 Farben</translation>
    </message>
    <message>
        <source>Standard Setting: 256 Colors</source>
        <translation>Standard: 256 Farben</translation>
    </message>
    <message>
        <source>VGA (Not Enough): 16 Colors</source>
        <translation>VGA (zu wenig): 16 Farben</translation>
    </message>
    <message>
        <source>Unable to Determine</source>
        <translation>Nicht feststellbar</translation>
    </message>
    <message>
        <source>XX Bit Unable to Determine</source>
        <translation>XX Bit, nicht feststellbar</translation>
    </message>
    <message>
        <source>%1 Bit %2</source>
        <translation>%1 Bit %2</translation>
    </message>
    <message>
        <source>No TEMP Environment Variable Exists</source>
        <translation>Keine Umgebungsvariable TEMP vorhanden</translation>
    </message>
    <message>
        <source>Min=%1K Mid=%2K Max=%3K Current=%4K</source>
        <translation>Min.=%1K Mitte=%2K Max.=%3K Aktuell=%4K</translation>
    </message>
    <message>
        <source>Min: %1K   Max: %2K   Current: %3K</source>
        <translation>Min.: %1K   Max.: %2K   Aktuell: %3K</translation>
    </message>
    <message>
        <source>Current Size: %1K    In Actual Use: %2K  </source>
        <translation>Aktuelle Größe: %1K    Tatsächlich belegt: %2K  </translation>
    </message>
    <message>
        <source>%1  Processes Running (%2 Threads)</source>
        <translation>%1  laufende Prozesse (%2 Threads)</translation>
    </message>
    <message>
        <source>Windows Info</source>
        <translation>Systeminfo</translation>
    </message>
    <message>
        <source>Swap File Sizes</source>
        <translation>Auslagerung</translation>
    </message>
    <message>
        <source>Disk Cache Sizes</source>
        <translation>Festplatten-Cache</translation>
    </message>
    <message>
        <source>CPU Type</source>
        <translation>Prozessor</translation>
    </message>
    <message>
        <source>Computer Name</source>
        <translation>Computername</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Windows Directory</source>
        <translation>Systemordner</translation>
    </message>
    <message>
        <source>Windows System Directory</source>
        <translation>Systemprogrammordner</translation>
    </message>
    <message>
        <source>Temp Directory</source>
        <translation>Temp-Ordner</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>Treiber</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Total Phys.</source>
        <translation>Phys. ges.</translation>
    </message>
    <message>
        <source>Phys. Free</source>
        <translation>Phys. frei</translation>
    </message>
    <message>
        <source>Phys Load</source>
        <translation>Phys. Last</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Desktop</translation>
    </message>
    <message>
        <source>Click to Show Some Common Desktop Settings</source>
        <translation>Klicken, um einige übliche Desktop-Einstellungen zu zeigen</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Tastatur</translation>
    </message>
    <message>
        <source>Click to See If Your Keyboard Settings are Registering Correctly</source>
        <translation>Klicken, um zu sehen, ob die Tastatureinstellungen richtig erkannt werden</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Speicher</translation>
    </message>
    <message>
        <source>Click to Get More Memory Details</source>
        <translation>Klicken für mehr Details zum Speicher</translation>
    </message>
    <message>
        <source>StartUp</source>
        <translation>Autostart</translation>
    </message>
    <message>
        <source>Click to Get a List of Programs That Automatically Run When The Computer Starts </source>
        <translation>Klicken für eine Liste der Programme, die beim Start des Computers automatisch laufen </translation>
    </message>
    <message>
        <source>Running Processes</source>
        <translation>Laufende Prozesse</translation>
    </message>
    <message>
        <source>Click for More Info on Running Processes</source>
        <translation>Klicken für mehr Infos zu laufenden Prozessen</translation>
    </message>
    <message>
        <source>Disk Drives</source>
        <translation>Laufwerke</translation>
    </message>
    <message>
        <source>Click for More Detailed Disk Drive Info</source>
        <translation>Klicken für genauere Infos zu den Laufwerken</translation>
    </message>
    <message>
        <source>Time and Date</source>
        <translation>Uhrzeit und Datum</translation>
    </message>
    <message>
        <source>Click for Date/Time Info</source>
        <translation>Klicken für Infos zu Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>DOS and Windows Information</source>
        <translation>System-Informationen</translation>
    </message>
    <message>
        <source>Click To Close This Window</source>
        <translation>Klicken, um dieses Fenster zu schließen</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Grafik</translation>
    </message>
    <message>
        <source>KeyBoard</source>
        <translation>Tastatur</translation>
    </message>
</context>
<context>
    <name>monitor::Elements</name>
    <message>
        <source>Timer is %1 Min.</source>
        <translation>Stoppuhr: %1 Min.</translation>
    </message>
    <message>
        <source>The Time is %1M</source>
        <translation>Zeit: %1M</translation>
    </message>
    <message>
        <source>The Date is %1</source>
        <translation>Datum: %1</translation>
    </message>
    <message>
        <source>%1 Processes</source>
        <translation>%1 Prozesse</translation>
    </message>
    <message>
        <source>%1: Has %2 Left</source>
        <translation>%1: %2 frei</translation>
    </message>
    <message>
        <source>Left=Windows Run Time  Right=Timer, Set Time, Properties</source>
        <translation>Links=Laufzeit des Systems  Rechts=Stoppuhr, Uhrzeit stellen, Eigenschaften</translation>
    </message>
    <message>
        <source>Set Time</source>
        <translation>Uhrzeit stellen</translation>
    </message>
    <message>
        <source>Left=Minimize  Right=Set Date, Properties</source>
        <translation>Links=Minimieren  Rechts=Datum stellen, Eigenschaften</translation>
    </message>
    <message>
        <source>Set Date</source>
        <translation>Datum stellen</translation>
    </message>
    <message>
        <source>Left=Select Memory Displayed  Right=Properties</source>
        <translation>Links=Angezeigten Speicher wählen  Rechts=Eigenschaften</translation>
    </message>
    <message>
        <source>Show Memory Info</source>
        <translation>Speicherinfo zeigen</translation>
    </message>
    <message>
        <source>Left=Show Running Processes  Right=Properties</source>
        <translation>Links=Laufende Prozesse zeigen  Rechts=Eigenschaften</translation>
    </message>
    <message>
        <source>Show Process Details</source>
        <translation>Prozessdetails zeigen</translation>
    </message>
    <message>
        <source>Left=Toggle Between CPU, FSR, or Dial-Up Graph  Right=Title Bar and Button Settings</source>
        <translation>Links=Zwischen CPU-, FSR- und DFÜ-Diagramm wechseln  Rechts=Titelleiste und Schaltflächen</translation>
    </message>
    <message>
        <source>L=Graph R=TBar/Butns</source>
        <translation>L=Grafik R=Titel/Knöpfe</translation>
    </message>
    <message>
        <source>L=Toggle CPU or FSR  R=Toggle Title Bar and Buttons</source>
        <translation>L=CPU oder FSR  R=Titelleiste und Schaltflächen</translation>
    </message>
    <message>
        <source>Graph Clicked</source>
        <translation>Diagramm angeklickt</translation>
    </message>
    <message>
        <source>Click to Toggle Stay On Top Setting</source>
        <translation>Klicken, um Im Vordergrund ein- oder auszuschalten</translation>
    </message>
    <message>
        <source>Left=Shut Down Computer  Right=Forced ShutDown</source>
        <translation>Links=Herunterfahren  Rechts=Herunterfahren erzwingen</translation>
    </message>
    <message>
        <source>ShutDown Computer</source>
        <translation>Herunterfahren</translation>
    </message>
    <message>
        <source>Left=ReStart (Alt Re-Logon)  Right=See Reminders</source>
        <translation>Links=Neustart (Alt: neu anmelden)  Rechts=Erinnerungen</translation>
    </message>
    <message>
        <source>L=Restart R=Reminders</source>
        <translation>L=Neustart R=Erinn.</translation>
    </message>
    <message>
        <source>L=Restart L+Alt=Log Off/On  R=Reminders</source>
        <translation>L=Neustart L+Alt=Ab-/Anmelden  R=Erinnerungen</translation>
    </message>
    <message>
        <source>Left=Quit Pelmo  Right=Switch to PelmoBar</source>
        <translation>Links=Pelmo beenden  Rechts=Zu PelmoBar wechseln</translation>
    </message>
    <message>
        <source>Left=Quit PelmoBar  Right=Switch to Pelmo</source>
        <translation>Links=PelmoBar beenden  Rechts=Zu Pelmo wechseln</translation>
    </message>
    <message>
        <source>L=Quit  R=PelmoBar</source>
        <translation>L=Beenden  R=PelmoBar</translation>
    </message>
    <message>
        <source>L=Quit  R=Pelmo</source>
        <translation>L=Beenden  R=Pelmo</translation>
    </message>
    <message>
        <source>Click to Adjust Pelmo Update Interval</source>
        <translation>Klicken, um das Aktualisierungsintervall von Pelmo zu ändern</translation>
    </message>
    <message>
        <source>Click to Change Options</source>
        <translation>Klicken, um die Optionen zu ändern</translation>
    </message>
    <message>
        <source>Click Set Options</source>
        <translation>Klick: Optionen</translation>
    </message>
    <message>
        <source>Left=Quick Access to More Features  Right=More Info Window</source>
        <translation>Links=Weitere Funktionen  Rechts=Fenster mit mehr Infos</translation>
    </message>
    <message>
        <source>More Features + Info</source>
        <translation>Funktionen + Info</translation>
    </message>
    <message>
        <source>Left= Save Current Settings  Right=Activate Screen Saver Now</source>
        <translation>Links=Einstellungen speichern  Rechts=Bildschirmschoner jetzt starten</translation>
    </message>
    <message>
        <source>Left= Save Current Settings  Right=Activate Screen Saver Now </source>
        <translation>Links=Einstellungen speichern  Rechts=Bildschirmschoner jetzt starten </translation>
    </message>
    <message>
        <source>L=Save R=Saver</source>
        <translation>L=Sichern R=Schoner</translation>
    </message>
    <message>
        <source>Left=Open a File or Run A Program  Right=Properties and Drive Info</source>
        <translation>Links=Datei öffnen oder Programm starten  Rechts=Eigenschaften und Laufwerksinfo</translation>
    </message>
    <message>
        <source>Show Drive Info</source>
        <translation>Laufwerksinfo zeigen</translation>
    </message>
    <message>
        <source>Left=Drive Info  Right=Properties and Drive Info</source>
        <translation>Links=Laufwerksinfo  Rechts=Eigenschaften und Laufwerksinfo</translation>
    </message>
    <message>
        <source>Click and F1 for Help</source>
        <translation>Klick und F1: Hilfe</translation>
    </message>
    <message>
        <source>MEM=Free Physical</source>
        <translation>SP=Phys. frei</translation>
    </message>
    <message>
        <source>MEM=Used Physical</source>
        <translation>SP=Phys. belegt</translation>
    </message>
    <message>
        <source>SwapFile Size</source>
        <translation>Auslagerung</translation>
    </message>
    <message>
        <source>SwapFile Usage</source>
        <translation>Auslagerung belegt</translation>
    </message>
    <message>
        <source>Updates: Half Minute</source>
        <translation>Aktualisierung: halbe Minute</translation>
    </message>
    <message>
        <source>Updates: %1 Seconds</source>
        <translation>Aktualisierung: %1 Sekunden</translation>
    </message>
    <message>
        <source>Updates: Each Second</source>
        <translation>Aktualisierung: jede Sekunde</translation>
    </message>
    <message>
        <source>Will Stay on Top</source>
        <translation>Im Vordergrund</translation>
    </message>
    <message>
        <source>Will NOT Stay on Top</source>
        <translation>NICHT im Vordergrund</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Speicher</translation>
    </message>
    <message>
        <source>Processes</source>
        <translation>Prozesse</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>Stay on Top</source>
        <translation>Im Vordergrund</translation>
    </message>
    <message>
        <source>Shut Down</source>
        <translation>Herunterfahren</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Neu starten</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Update Interval</source>
        <translation>Aktualisierungsintervall</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>More Features</source>
        <translation>Weitere Funktionen</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Einstellungen speichern</translation>
    </message>
    <message>
        <source>Free on %1</source>
        <translation>Frei auf %1</translation>
    </message>
    <message>
        <source>Drive %1</source>
        <translation>Laufwerk %1</translation>
    </message>
    <message>
        <source>CPU Usage</source>
        <translation>CPU-Last</translation>
    </message>
    <message>
        <source>Free Resources</source>
        <translation>Freie Ressourcen</translation>
    </message>
    <message>
        <source>First Button Row</source>
        <translation>Erste Schaltflächenreihe</translation>
    </message>
    <message>
        <source>Second Button Row</source>
        <translation>Zweite Schaltflächenreihe</translation>
    </message>
</context>
<context>
    <name>monitor::MonitorWindow</name>
    <message>
        <source>Unable to Open Help</source>
        <translation>Die Hilfe kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Open This Page in a Browser:</source>
        <translation>Öffnen Sie diese Seite in einem Browser:</translation>
    </message>
    <message>
        <source>Help Access Error</source>
        <translation>Fehler beim Öffnen der Hilfe</translation>
    </message>
    <message>
        <source>At Max Height Already</source>
        <translation>Schon die größte Höhe</translation>
    </message>
    <message>
        <source>At Min Height Already</source>
        <translation>Schon die kleinste Höhe</translation>
    </message>
    <message>
        <source>A settings file could not be read, so it was set aside and kept as:</source>
        <translation>Eine Einstellungsdatei konnte nicht gelesen werden; sie wurde beiseitegelegt und aufbewahrt als:</translation>
    </message>
    <message>
        <source>%1 goes on with default settings; the kept file is not changed.</source>
        <translation>%1 arbeitet mit den Standardeinstellungen weiter; die aufbewahrte Datei bleibt unverändert.</translation>
    </message>
</context>
<context>
    <name>monitor::Tray</name>
    <message>
        <source>Click for %1 Menu</source>
        <translation>Klicken für das Menü von %1</translation>
    </message>
    <message>
        <source>Tray Menu</source>
        <translation>Tray-Menü</translation>
    </message>
    <message>
        <source>Show Pelmo Now</source>
        <translation>Pelmo jetzt zeigen</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translation>%1 beenden</translation>
    </message>
    <message>
        <source>Open More Info Window</source>
        <translation>Mehr Infos öffnen</translation>
    </message>
    <message>
        <source>Set Pelmo Options</source>
        <translation>Pelmo-Optionen</translation>
    </message>
    <message>
        <source>Access Reminders</source>
        <translation>Erinnerungen</translation>
    </message>
    <message>
        <source>Access Pelmo Features</source>
        <translation>Pelmo-Funktionen</translation>
    </message>
    <message>
        <source>Open a File or Quick File Manager</source>
        <translation>Datei öffnen oder Dateiverwaltung</translation>
    </message>
    <message>
        <source>Disconnect Dial-Up Network</source>
        <translation>DFÜ-Verbindung trennen</translation>
    </message>
    <message>
        <source>Log On As Different User</source>
        <translation>Als anderer Benutzer anmelden</translation>
    </message>
    <message>
        <source>Restart Windows</source>
        <translation>Neu starten</translation>
    </message>
    <message>
        <source>Exit Windows (Shutdown)</source>
        <translation>Herunterfahren</translation>
    </message>
    <message>
        <source>Start Screen Saver Now</source>
        <translation>Bildschirmschoner jetzt starten</translation>
    </message>
    <message>
        <source> Dial-Up Speed</source>
        <translation> DFÜ-Geschwindigkeit</translation>
    </message>
</context>
<context>
    <name>options::ElementPopup</name>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Change Font</source>
        <translation>Schrift ändern</translation>
    </message>
    <message>
        <source>Change Background Color</source>
        <translation>Hintergrundfarbe ändern</translation>
    </message>
    <message>
        <source>Do This</source>
        <translation>Dies tun</translation>
    </message>
    <message>
        <source>Do That</source>
        <translation>Das tun</translation>
    </message>
    <message>
        <source>Do the Other</source>
        <translation>Anderes tun</translation>
    </message>
    <message>
        <source>Hide Title Bar</source>
        <translation>Titelleiste ausblenden</translation>
    </message>
    <message>
        <source>Show Title Bar</source>
        <translation>Titelleiste einblenden</translation>
    </message>
    <message>
        <source>Show Buttons</source>
        <translation>Schaltflächen einblenden</translation>
    </message>
    <message>
        <source>Hide Buttons</source>
        <translation>Schaltflächen ausblenden</translation>
    </message>
    <message>
        <source>Stop Timer</source>
        <translation>Stoppuhr anhalten</translation>
    </message>
    <message>
        <source>Use Timer</source>
        <translation>Stoppuhr starten</translation>
    </message>
</context>
<context>
    <name>options::OptionsWindow</name>
    <message>
        <source>Can Not Change Drives While Main Buttons Are Hidden</source>
        <translation>Laufwerke können nicht geändert werden, solange die Schaltflächen ausgeblendet sind</translation>
    </message>
    <message>
        <source>UnHide The Buttons First</source>
        <translation>Blenden Sie zuerst die Schaltflächen ein</translation>
    </message>
    <message>
        <source>(Right Click FSR Graph)</source>
        <translation>(Rechtsklick auf das FSR-Diagramm)</translation>
    </message>
    <message>
        <source>This Version Can Monitor %1 Drives</source>
        <translation>Diese Version kann %1 Laufwerke überwachen</translation>
    </message>
    <message>
        <source>Please Select %1 or Less</source>
        <translation>Bitte wählen Sie höchstens %1</translation>
    </message>
    <message>
        <source>Too Many Drives Selected</source>
        <translation>Zu viele Laufwerke gewählt</translation>
    </message>
    <message>
        <source>Drives To Monitor Changed</source>
        <translation>Überwachte Laufwerke geändert</translation>
    </message>
    <message>
        <source>Update Time Changed</source>
        <translation>Aktualisierungszeit geändert</translation>
    </message>
    <message>
        <source>Memory Display Changed Changed</source>
        <translation>Speicheranzeige geändert</translation>
    </message>
    <message>
        <source>On Top Status Changed</source>
        <translation>Im Vordergrund geändert</translation>
    </message>
    <message>
        <source>Bar Height Changed</source>
        <translation>Leistenhöhe geändert</translation>
    </message>
    <message>
        <source>Unable to Change the StartUp Setting</source>
        <translation>Die Autostart-Einstellung kann nicht geändert werden</translation>
    </message>
    <message>
        <source>The Program %1 Was Not Found</source>
        <translation>Das Programm %1 wurde nicht gefunden</translation>
    </message>
    <message>
        <source>The Autostart Folder Can Not Be Written</source>
        <translation>In den Autostart-Ordner kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Warn Status Changed</source>
        <translation>Warnung geändert</translation>
    </message>
    <message>
        <source>Graph Display Changed</source>
        <translation>Diagrammanzeige geändert</translation>
    </message>
    <message>
        <source>Reminder Interval Changed</source>
        <translation>Erinnerungsintervall geändert</translation>
    </message>
    <message>
        <source>Font Error Messages on StartUp have been Suppressed</source>
        <translation>Schriftfehlermeldungen beim Start wurden unterdrückt</translation>
    </message>
    <message>
        <source>Do You Want To Re-Enable it to See If Problem Is Fixed?</source>
        <translation>Möchten Sie sie wieder einschalten, um zu sehen, ob das Problem behoben ist?</translation>
    </message>
    <message>
        <source>Font Error Messages Enabled?</source>
        <translation>Schriftfehlermeldungen einschalten?</translation>
    </message>
    <message>
        <source>Fonts Were Reset</source>
        <translation>Schriften zurückgesetzt</translation>
    </message>
    <message>
        <source>Colors Were Reset</source>
        <translation>Farben zurückgesetzt</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Laufw.</translation>
    </message>
    <message>
        <source>Click To See Drive Options</source>
        <translation>Klicken für die Laufwerksoptionen</translation>
    </message>
    <message>
        <source>Click To See Update Time, Memory Display, and Stay on Top Options</source>
        <translation>Klicken für Aktualisierungszeit, Speicheranzeige und Im-Vordergrund-Optionen</translation>
    </message>
    <message>
        <source>Click To See StartUp Folder and Warn on Exit Options</source>
        <translation>Klicken für Autostart- und Warnungsoptionen</translation>
    </message>
    <message>
        <source>Click To See Time Display, Reset, and Graph Options</source>
        <translation>Klicken für Zeitanzeige, Zurücksetzen und Diagrammoptionen</translation>
    </message>
    <message>
        <source>Remind</source>
        <translation>Erinn.</translation>
    </message>
    <message>
        <source>Click To See Reminder Options</source>
        <translation>Klicken für die Erinnerungsoptionen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sich.</translation>
    </message>
    <message>
        <source>Click To Save Settings That You Changed</source>
        <translation>Klicken, um geänderte Einstellungen zu speichern</translation>
    </message>
    <message>
        <source>Close This Window</source>
        <translation>Fenster schließen</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Lokal</translation>
    </message>
    <message>
        <source>Select Up To %1</source>
        <translation>Bis zu %1 wählen</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <source>Disable Net Drives</source>
        <translation>Netzlaufwerke aus</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Update-Seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Memory Display</source>
        <translation>Speicheranzeige</translation>
    </message>
    <message>
        <source>Free Memory K</source>
        <translation>Freier Speicher K</translation>
    </message>
    <message>
        <source>Used Memory %</source>
        <translation>Belegter Speicher %</translation>
    </message>
    <message>
        <source>SwapFile Size M</source>
        <translation>Auslagerung M</translation>
    </message>
    <message>
        <source>SwapFile Usage M</source>
        <translation>Auslagerung belegt M</translation>
    </message>
    <message>
        <source>Stay on Top</source>
        <translation>Im Vordergrund</translation>
    </message>
    <message>
        <source>Do Not Stay on Top</source>
        <translation>Nicht im Vordergrund</translation>
    </message>
    <message>
        <source>Adjust Bar Height</source>
        <translation>Leistenhöhe</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Höher</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>Niedriger</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Add to StartUp Folder</source>
        <translation>Autostart</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keines</translation>
    </message>
    <message>
        <source>Warn Exit/Restart</source>
        <translation>Beim Beenden warnen</translation>
    </message>
    <message>
        <source>Yes Warn</source>
        <translation>Ja, warnen</translation>
    </message>
    <message>
        <source>No Don&apos;t Warn</source>
        <translation>Nein, nicht warnen</translation>
    </message>
    <message>
        <source>Time </source>
        <translation>Zeit </translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Reset Fonts</source>
        <translation>Schrift zurück</translation>
    </message>
    <message>
        <source>Reset All Fonts To Default</source>
        <translation>Alle Schriften auf Standard zurücksetzen</translation>
    </message>
    <message>
        <source>Reset Colors</source>
        <translation>Farben zurück</translation>
    </message>
    <message>
        <source>Reset All ColorsTo Default</source>
        <translation>Alle Farben auf Standard zurücksetzen</translation>
    </message>
    <message>
        <source>Show CPU, FSR, or Dial-Up in Graph</source>
        <translation>Diagramm: CPU, FSR oder DFÜ</translation>
    </message>
    <message>
        <source>Show The Old 16-Bit Free System Resources, CPU Usage, or Dial-Up Adapter  info (Win98 or newer Only)</source>
        <translation>Zeigt die alten freien 16-Bit-Systemressourcen, die CPU-Last oder den DFÜ-Adapter (nur Win98 oder neuer)</translation>
    </message>
    <message>
        <source>Dial-Up Adapter</source>
        <translation>DFÜ-Adapter</translation>
    </message>
    <message>
        <source>Dial-Up Adapter Activity (Win98 or Newer ONLY)</source>
        <translation>Aktivität des DFÜ-Adapters (NUR Win98 oder neuer)</translation>
    </message>
    <message>
        <source>Tray Icon for Dial Up Adapter</source>
        <translation>Tray-Symbol für DFÜ</translation>
    </message>
    <message>
        <source>Check for Tray Icon to Indicate Dial-Up Adapter Activity</source>
        <translation>Ankreuzen für ein Tray-Symbol, das die Aktivität des DFÜ-Adapters zeigt</translation>
    </message>
    <message>
        <source>Reminder Settings</source>
        <translation>Erinnerungseinstellungen</translation>
    </message>
    <message>
        <source>Disable Reminder Checking</source>
        <translation>Erinnerungen nicht prüfen</translation>
    </message>
    <message>
        <source>Check Reminders Every 5 Minutes</source>
        <translation>Erinnerungen alle 5 Minuten prüfen</translation>
    </message>
    <message>
        <source>Check Reminders Every 10 Minutes</source>
        <translation>Erinnerungen alle 10 Minuten prüfen</translation>
    </message>
    <message>
        <source>Check Reminders Every 15 Minutes</source>
        <translation>Erinnerungen alle 15 Minuten prüfen</translation>
    </message>
    <message>
        <source>Check Reminders Every Half Hour</source>
        <translation>Erinnerungen alle 30 Minuten prüfen</translation>
    </message>
    <message>
        <source>Check Reminders Every Hour</source>
        <translation>Erinnerungen jede Stunde prüfen</translation>
    </message>
    <message>
        <source>Local Drives</source>
        <translation>Lokale Laufwerke</translation>
    </message>
    <message>
        <source>Network Drives</source>
        <translation>Netzlaufwerke</translation>
    </message>
</context>
<context>
    <name>options::SaveSettingsWindow</name>
    <message>
        <source>Problem</source>
        <translation>Problem</translation>
    </message>
    <message>
        <source>error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>The settings could not be read when %1 started:<byte value="xd"/>
<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
Saving writes the default settings %1 runs on over the stored ones. Save anyway?</source>
        <translation>Die Einstellungen konnten beim Start von %1 nicht gelesen werden:<byte value="xd"/>
<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
Beim Speichern überschreiben die Standardeinstellungen, mit denen %1 läuft, die gespeicherten. Trotzdem speichern?</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Einstellungen speichern</translation>
    </message>
    <message>
        <source>Go To Web Site</source>
        <translation>Zur Website</translation>
    </message>
    <message>
        <source>Click To Check Web Site For Updates</source>
        <translation>Klicken, um auf der Website nach Updates zu sehen</translation>
    </message>
    <message>
        <source>Saving Will OverWrite All Old Settings</source>
        <translation>Speichern ersetzt alle alten Einstellungen</translation>
    </message>
    <message>
        <source>Are You Sure?</source>
        <translation>Sind Sie sicher?</translation>
    </message>
    <message>
        <source>Buttons Will Show</source>
        <translation>Schaltflächen sichtbar</translation>
    </message>
    <message>
        <source>Buttons Will Be Hidden</source>
        <translation>Schaltflächen verborgen</translation>
    </message>
    <message>
        <source>StartUp Setting of the Buttons Showing or Hidden</source>
        <translation>Ob die Schaltflächen beim Start sichtbar oder verborgen sind</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Click To Save Current Settings Now</source>
        <translation>Klicken, um die aktuellen Einstellungen jetzt zu speichern</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Click No To Cancel</source>
        <translation>Nein klicken zum Abbrechen</translation>
    </message>
    <message>
        <source>Unable to Go To Web Site</source>
        <translation>Die Website kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Connect Manually</source>
        <translation>Verbinden Sie sich von Hand</translation>
    </message>
    <message>
        <source>Web Site Access Error</source>
        <translation>Fehler beim Zugriff auf die Website</translation>
    </message>
</context>
<context>
    <name>platform::FontDialog</name>
    <message>
        <source>Custom</source>
        <translation>Eigene</translation>
    </message>
    <message>
        <source>&amp;Color</source>
        <translation>&amp;Farbe</translation>
    </message>
    <message>
        <source>Size must be between %1 and %2 points.</source>
        <translation>Die Größe muss zwischen %1 und %2 Punkt liegen.</translation>
    </message>
</context>
<context>
    <name>platform::SettingsStore</name>
    <message>
        <source>A setting without a name cannot be saved.</source>
        <translation>Eine Einstellung ohne Namen kann nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The settings file %1 does not answer; the drive it is on may be stuck or gone.</source>
        <translation>Die Einstellungsdatei %1 antwortet nicht; das Laufwerk, auf dem sie liegt, hängt vielleicht oder ist weg.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read just now: %2</source>
        <translation>Die Einstellungsdatei %1 kann gerade nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read and cannot be moved aside: %2</source>
        <translation>Die Einstellungsdatei %1 kann weder gelesen noch beiseitegelegt werden: %2</translation>
    </message>
    <message>
        <source>Another program holds the settings: %1 (process %2).</source>
        <translation>Ein anderes Programm hält die Einstellungen: %1 (Prozess %2).</translation>
    </message>
    <message>
        <source>Another program holds the settings.</source>
        <translation>Ein anderes Programm hält die Einstellungen.</translation>
    </message>
    <message>
        <source>The settings cannot be locked: %1</source>
        <translation>Die Einstellungen können nicht gesperrt werden: %1</translation>
    </message>
    <message>
        <source>There is no folder for settings: HOME is not set.</source>
        <translation>Es gibt keinen Ordner für Einstellungen: HOME ist nicht gesetzt.</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder.</source>
        <translation>%1 ist eine Datei, kein Ordner.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made: %2</source>
        <translation>Der Ordner %1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>The settings file %1 would grow past %2, so it was not changed.</source>
        <translation>Die Einstellungsdatei %1 würde größer als %2 und wurde daher nicht geändert.</translation>
    </message>
    <message>
        <source>The settings file %1 kept changing while it was written, so it was not changed.</source>
        <translation>Die Einstellungsdatei %1 änderte sich während des Schreibens immer wieder und wurde daher nicht geändert.</translation>
    </message>
    <message>
        <source>The settings file %1 is write-protected, so it was not changed.</source>
        <translation>Die Einstellungsdatei %1 ist schreibgeschützt und wurde daher nicht geändert.</translation>
    </message>
    <message>
        <source>; the file as it was is kept as %1</source>
        <translation>; die Datei ist so, wie sie war, aufbewahrt als %1</translation>
    </message>
</context>
<context>
    <name>probes::ProcessMessage</name>
    <message>
        <source> Running Processes</source>
        <translation> laufende Prozesse</translation>
    </message>
</context>
<context>
    <name>reminders::RemindersWindow</name>
    <message>
        <source>Add a Reminder</source>
        <translation>Erinnerung hinzufügen</translation>
    </message>
    <message>
        <source>Edit or See a Reminder</source>
        <translation>Ansehen oder ändern</translation>
    </message>
    <message>
        <source>Check Now For Past Due Reminders</source>
        <translation>Jetzt auf fällige Erinnerungen prüfen</translation>
    </message>
    <message>
        <source>Delete a Reminder</source>
        <translation>Erinnerung löschen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Edit a Reminder</source>
        <translation>Erinnerung ändern</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Std.</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>Repeat Next Year</source>
        <translation>Nächstes Jahr wieder</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Full Description for Reminder</source>
        <translation>Beschreibung der Erinnerung</translation>
    </message>
    <message>
        <source>Enter Reminder</source>
        <translation>Eintragen</translation>
    </message>
    <message>
        <source>You Have a Reminder Due</source>
        <translation>Eine Erinnerung ist fällig</translation>
    </message>
    <message>
        <source>Finished With This Reminder</source>
        <translation>Erinnerung erledigt</translation>
    </message>
    <message>
        <source>Sleep To Later Time</source>
        <translation>Später erinnern</translation>
    </message>
    <message>
        <source>Past Due Reminder Found</source>
        <translation>Fällige Erinnerung gefunden</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>You Need to Select an Item from the List</source>
        <translation>Sie müssen einen Eintrag aus der Liste wählen</translation>
    </message>
    <message>
        <source>Nothing Selected</source>
        <translation>Nichts gewählt</translation>
    </message>
    <message>
        <source>Edit Reminder</source>
        <translation>Erinnerung ändern</translation>
    </message>
    <message>
        <source>A Reminder for That Exact Date and Time already Exists</source>
        <translation>Für genau dieses Datum und diese Uhrzeit gibt es schon eine Erinnerung</translation>
    </message>
    <message>
        <source>(Only 1 Reminder Can Exist for Each Exact Date and Time)</source>
        <translation>(Für jedes Datum mit Uhrzeit kann es nur 1 Erinnerung geben)</translation>
    </message>
    <message>
        <source>Do you Want to Replace:</source>
        <translation>Möchten Sie ersetzen:</translation>
    </message>
    <message>
        <source>With:</source>
        <translation>Durch:</translation>
    </message>
    <message>
        <source>Duplicate Reminder</source>
        <translation>Doppelte Erinnerung</translation>
    </message>
    <message>
        <source>Unable to save the reminder: </source>
        <translation>Die Erinnerung kann nicht gespeichert werden: </translation>
    </message>
    <message>
        <source>Add Reminder</source>
        <translation>Erinnerung hinzufügen</translation>
    </message>
    <message>
        <source>Unable to copy to Next Year!</source>
        <translation>Kopieren ins nächste Jahr nicht möglich!</translation>
    </message>
    <message>
        <source>Reminders end with the year </source>
        <translation>Erinnerungen enden mit dem Jahr </translation>
    </message>
    <message>
        <source>The reminder is kept</source>
        <translation>Die Erinnerung bleibt erhalten</translation>
    </message>
    <message>
        <source>Recurring Reminder Error</source>
        <translation>Fehler bei wiederkehrender Erinnerung</translation>
    </message>
    <message>
        <source>All similar times occupied</source>
        <translation>Alle ähnlichen Zeiten sind belegt</translation>
    </message>
    <message>
        <source>Reenter It Manually</source>
        <translation>Tragen Sie sie von Hand neu ein</translation>
    </message>
    <message>
        <source>Copied to Next Year</source>
        <translation>Ins nächste Jahr kopiert</translation>
    </message>
    <message>
        <source>Recurring Reminder</source>
        <translation>Wiederkehrende Erinnerung</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Erinnerungen</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
</context>
</TS>
