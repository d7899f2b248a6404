<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>actions::DialUpHangUp</name>
    <message>
        <source>Can Not Find the Active Connection to Close It</source>
        <translation>Impossible de trouver la connexion active à fermer</translation>
    </message>
    <message>
        <source>Disconnect from:  %1</source>
        <translation>Se déconnecter de :  %1</translation>
    </message>
    <message>
        <source>Verify Connection To Close</source>
        <translation>Confirmer la connexion à fermer</translation>
    </message>
    <message>
        <source>NetworkManager does not manage the link %1, so it cannot be hung up from here.
<byte value="xd"/>Close it with the program that started it.</source>
        <translation>NetworkManager ne gère pas la liaison %1 : elle ne peut donc pas être raccrochée d&apos;ici.
<byte value="xd"/>Fermez-la avec le programme qui l&apos;a ouverte.</translation>
    </message>
</context>
<context>
    <name>actions::OpenFile</name>
    <message>
        <source>All Files | *.* (*)</source>
        <translation>Tous les fichiers | *.* (*)</translation>
    </message>
    <message>
        <source>Programs | *.exe *.lnk *.bat *.com (*.exe *.lnk *.bat *.com *.desktop *.sh *.AppImage)</source>
        <translation>Programmes | *.exe *.lnk *.bat *.com (*.exe *.lnk *.bat *.com *.desktop *.sh *.AppImage)</translation>
    </message>
    <message>
        <source>Text Files | *.txt *.wri *.doc (*.txt *.wri *.doc)</source>
        <translation>Fichiers texte | *.txt *.wri *.doc (*.txt *.wri *.doc)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>An Error Occurred While Trying to Run The Program
<byte value="xd"/>Check The File Name</source>
        <translation>Une erreur s&apos;est produite au lancement du programme
<byte value="xd"/>Vérifiez le nom du fichier</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>actions::SystemActions</name>
    <message>
        <source>Are You Sure You Want to Shut Down the Computer?</source>
        <translation>Voulez-vous vraiment éteindre l&apos;ordinateur ?</translation>
    </message>
    <message>
        <source>Are You Sure You Want to Force a Shut Down of the Computer?</source>
        <translation>Voulez-vous vraiment forcer l&apos;arrêt de l&apos;ordinateur ?</translation>
    </message>
    <message>
        <source>Are You Sure You Want to Restart Computer?</source>
        <translation>Voulez-vous vraiment redémarrer l&apos;ordinateur ?</translation>
    </message>
    <message>
        <source>Are You Sure You Want to ReStart Your Computer?</source>
        <translation>Voulez-vous vraiment redémarrer votre ordinateur ?</translation>
    </message>
    <message>
        <source>Are You Sure You Want to Reboot Your Computer?</source>
        <translation>Voulez-vous vraiment réamorcer votre ordinateur ?</translation>
    </message>
    <message>
        <source>Are You Sure You Want to Log Off and Back On System?</source>
        <translation>Voulez-vous vraiment fermer la session et vous reconnecter ?</translation>
    </message>
    <message>
        <source>Are You Sure You Want to Log Off and Back On as New User?</source>
        <translation>Voulez-vous vraiment fermer la session et vous reconnecter sous un autre nom ?</translation>
    </message>
    <message>
        <source> Minutes Since Windows Started</source>
        <translation> minutes depuis le démarrage du système</translation>
    </message>
    <message>
        <source>Windows has been running for</source>
        <translation>Le système tourne depuis</translation>
    </message>
    <message>
        <source> Hours </source>
        <translation> heures </translation>
    </message>
    <message>
        <source> Minutes</source>
        <translation> minutes</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Enter new time in format:</source>
        <translation>Saisissez la nouvelle heure au format :</translation>
    </message>
    <message>
        <source>12 hour clock:</source>
        <translation>Horloge sur 12 heures :</translation>
    </message>
    <message>
        <source>         OR</source>
        <translation>         OU</translation>
    </message>
    <message>
        <source>24 hour clock:</source>
        <translation>Horloge sur 24 heures :</translation>
    </message>
    <message>
        <source>Set Time</source>
        <translation>Régler l&apos;heure</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERREUR</translation>
    </message>
    <message>
        <source>You did not enter a valid time.</source>
        <translation>Vous n&apos;avez pas saisi une heure valide.</translation>
    </message>
    <message>
        <source>Check Format</source>
        <translation>Vérifiez le format</translation>
    </message>
    <message>
        <source>Enter new date in format:</source>
        <translation>Saisissez la nouvelle date au format :</translation>
    </message>
    <message>
        <source>Set Date</source>
        <translation>Régler la date</translation>
    </message>
    <message>
        <source>You did not enter a valid date.</source>
        <translation>Vous n&apos;avez pas saisi une date valide.</translation>
    </message>
    <message>
        <source>Windows Timer</source>
        <translation>Durée de fonctionnement</translation>
    </message>
</context>
<context>
    <name>app::LoadStep</name>
    <message>
        <source>For help, write to the Pelmo maintainers through the project&apos;s issue tracker.</source>
        <translation>Pour obtenir de l&apos;aide, écrivez aux mainteneurs de Pelmo via le suivi des tickets du projet.</translation>
    </message>
    <message>
        <source>This version of Pelmo is for Win 95/98 ONLY.</source>
        <translation>Cette version de Pelmo est UNIQUEMENT pour Win 95/98.</translation>
    </message>
    <message>
        <source>Some feature may not work correctly.</source>
        <translation>Certaines fonctions risquent de ne pas marcher correctement.</translation>
    </message>
    <message>
        <source>Wrong Version of Windows for This Pelmo</source>
        <translation>Mauvaise version du système pour ce Pelmo</translation>
    </message>
    <message>
        <source>Do You Want To Show This Message in The Future</source>
        <translation>Voulez-vous revoir ce message à l&apos;avenir ?</translation>
    </message>
    <message>
        <source>Unknown ERROR Number %1</source>
        <translation>Numéro d&apos;ERREUR inconnu %1</translation>
    </message>
    <message>
        <source>The settings could not be read:<byte value="xd"/>
<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
%2 goes on with its default settings; saving the settings now would write them over the stored ones.</source>
        <translation>Impossible de lire les paramètres :<byte value="xd"/>
<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
%2 continue avec ses paramètres par défaut ; les enregistrer maintenant remplacerait ceux qui sont stockés.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>You Have a Missing or Corrupt Font</source>
        <translation>Une police manque ou est endommagée</translation>
    </message>
    <message>
        <source>Font should be Reinstalled or Save Using Other Font</source>
        <translation>Réinstallez la police ou enregistrez avec une autre police</translation>
    </message>
    <message>
        <source>If Font is MS Sans Serif, It was deleted or Corrupt</source>
        <translation>S&apos;il s&apos;agit de MS Sans Serif, elle a été supprimée ou endommagée</translation>
    </message>
    <message>
        <source>MS Sans Serif is a Needed System Font</source>
        <translation>MS Sans Serif est une police système nécessaire</translation>
    </message>
    <message>
        <source>It Should Not be deleted and should be reinstalled!</source>
        <translation>Elle ne doit pas être supprimée et doit être réinstallée !</translation>
    </message>
    <message>
        <source>Try Reinstalling it or Your Current Video Driver (Select New)</source>
        <translation>Réinstallez-la ou réinstallez votre pilote vidéo (choisir un nouveau)</translation>
    </message>
    <message>
        <source>The Problem Fonts were: </source>
        <translation>Polices en cause : </translation>
    </message>
    <message>
        <source>Try Deleting %1 section of Registry or Resetting Fonts Through The Save Window</source>
        <translation>Supprimez la section %1 des paramètres ou réinitialisez les polices dans la fenêtre Enregistrer</translation>
    </message>
    <message>
        <source>Possibly Font No Longer Installed?,  ETC...</source>
        <translation>Police peut-être plus installée ?,  ETC...</translation>
    </message>
    <message>
        <source>Or Damaged %1 Registry Entry</source>
        <translation>Ou entrée %1 des paramètres endommagée</translation>
    </message>
</context>
<context>
    <name>features::FeaturesWindow</name>
    <message>
        <source>Run A Program</source>
        <translation>Lancer un programme</translation>
    </message>
    <message>
        <source>Log Off and Back On</source>
        <translation>Se reconnecter</translation>
    </message>
    <message>
        <source>Show Processes</source>
        <translation>Voir les processus</translation>
    </message>
    <message>
        <source>Set Time</source>
        <translation>Régler l&apos;heure</translation>
    </message>
    <message>
        <source>ReBoot Computer</source>
        <translation>Redémarrer</translation>
    </message>
    <message>
        <source>Set Date</source>
        <translation>Régler la date</translation>
    </message>
    <message>
        <source>Minimize %1</source>
        <translation>Réduire %1</translation>
    </message>
    <message>
        <source>Time Windows Running?</source>
        <translation>Durée de marche ?</translation>
    </message>
    <message>
        <source>Open More Info Window</source>
        <translation>Plus d&apos;infos</translation>
    </message>
    <message>
        <source>Close This Window</source>
        <translation>Fermer la fenêtre</translation>
    </message>
    <message>
        <source>Stop Timer</source>
        <translation>Arrêter le chrono</translation>
    </message>
    <message>
        <source>Use Timer</source>
        <translation>Chronomètre</translation>
    </message>
    <message>
        <source>Start Screen Saver</source>
        <translation>Écran de veille</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Rappels</translation>
    </message>
    <message>
        <source>Use Features</source>
        <translation>Fonctions</translation>
    </message>
</context>
<context>
    <name>info::DetailListWindow</name>
    <message>
        <source>Programs Loading At StartUp</source>
        <translation>Programmes lancés au démarrage</translation>
    </message>
    <message>
        <source>Program Name</source>
        <translation>Nom du programme</translation>
    </message>
    <message>
        <source>Name of Program File</source>
        <translation>Nom du fichier programme</translation>
    </message>
    <message>
        <source>Memory Usage Info</source>
        <translation>Utilisation de la mémoire</translation>
    </message>
    <message>
        <source>Thread Count of Process(Click)</source>
        <translation>Threads du processus (clic)</translation>
    </message>
    <message>
        <source>Module Name</source>
        <translation>Nom du module</translation>
    </message>
    <message>
        <source>Use Count/Size Module</source>
        <translation>Utilisations/taille du module</translation>
    </message>
    <message>
        <source>Running Processes</source>
        <translation>Processus en cours</translation>
    </message>
    <message>
        <source>Process Name</source>
        <translation>Nom du processus</translation>
    </message>
    <message>
        <source>Path of Program</source>
        <translation>Chemin du programme</translation>
    </message>
    <message>
        <source>Disk Drive Info (Click Letter for Details)</source>
        <translation>Lecteurs (cliquez sur une lettre pour les détails)</translation>
    </message>
    <message>
        <source>Drive Letter </source>
        <translation>Lettre du lecteur </translation>
    </message>
    <message>
        <source>Type of Drive</source>
        <translation>Type de lecteur</translation>
    </message>
    <message>
        <source>Drive Info</source>
        <translation>Infos du lecteur</translation>
    </message>
    <message>
        <source>Some DeskTop Settings</source>
        <translation>Quelques paramètres du bureau</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Élément</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Paramètre</translation>
    </message>
    <message>
        <source>Memory Info</source>
        <translation>Infos mémoire</translation>
    </message>
    <message>
        <source>Click to Close This Window</source>
        <translation>Cliquez pour fermer cette fenêtre</translation>
    </message>
    <message>
        <source> Percent</source>
        <translation> pour cent</translation>
    </message>
    <message>
        <source>Physical Memory Currently in Use</source>
        <translation>Mémoire physique utilisée actuellement</translation>
    </message>
    <message>
        <source>Total Physical Memory Being Managed by Windows</source>
        <translation>Mémoire physique totale gérée par le système</translation>
    </message>
    <message>
        <source>Total Physical Memory NOT in Use</source>
        <translation>Mémoire physique totale NON utilisée</translation>
    </message>
    <message>
        <source>Current Total Swap File Space Available</source>
        <translation>Espace d&apos;échange total disponible actuellement</translation>
    </message>
    <message>
        <source>Available Swap File Space NOT in Use</source>
        <translation>Espace d&apos;échange disponible NON utilisé</translation>
    </message>
    <message>
        <source>Current Swap File Size</source>
        <translation>Taille actuelle de l&apos;espace d&apos;échange</translation>
    </message>
    <message>
        <source>Swap File that is in Current Actual Use</source>
        <translation>Espace d&apos;échange réellement utilisé</translation>
    </message>
    <message>
        <source>Floppy or other Removable</source>
        <translation>Disquette ou autre amovible</translation>
    </message>
    <message>
        <source>Hard Drive or other Local</source>
        <translation>Disque dur ou autre local</translation>
    </message>
    <message>
        <source>Network or other Remote</source>
        <translation>Réseau ou autre distant</translation>
    </message>
    <message>
        <source>CD Rom</source>
        <translation>CD-ROM</translation>
    </message>
    <message>
        <source>Ram Drive</source>
        <translation>Disque virtuel en RAM</translation>
    </message>
    <message>
        <source>Unable to Determine</source>
        <translation>Impossible à déterminer</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
</context>
<context>
    <name>info::DriveReport</name>
    <message>
        <source>Drive %1 Info</source>
        <translation>Lecteur %1 – infos</translation>
    </message>
    <message>
        <source>Check Network Connection</source>
        <translation>Vérifiez la connexion réseau</translation>
    </message>
    <message>
        <source>     Volume Name</source>
        <translation>     Nom du volume</translation>
    </message>
    <message>
        <source>     Drive Serial#</source>
        <translation>     N° de série</translation>
    </message>
    <message>
        <source>           File System</source>
        <translation>           Système de fichiers</translation>
    </message>
    <message>
        <source>      Bytes Per Sector</source>
        <translation>      Octets par secteur</translation>
    </message>
    <message>
        <source>         Sectors Per Cluster</source>
        <translation>         Secteurs par cluster</translation>
    </message>
    <message>
        <source>      Total Meg</source>
        <translation>      Mo au total</translation>
    </message>
    <message>
        <source>   Used Percent</source>
        <translation>   Pourcentage utilisé</translation>
    </message>
    <message>
        <source>   Free Percent</source>
        <translation>   Pourcentage libre</translation>
    </message>
    <message>
        <source>      Used Meg</source>
        <translation>      Mo utilisés</translation>
    </message>
    <message>
        <source>      Free Meg</source>
        <translation>      Mo libres</translation>
    </message>
    <message>
        <source> K      CLUSTER SIZE</source>
        <translation> K      TAILLE DE CLUSTER</translation>
    </message>
    <message>
        <source>This Drive is a Floppy or Other Removable Drive</source>
        <translation>Ce lecteur est une disquette ou un autre lecteur amovible</translation>
    </message>
    <message>
        <source>Insert Disk to Get Info From</source>
        <translation>Insérez un disque pour en obtenir les infos</translation>
    </message>
    <message>
        <source>Insert Disk</source>
        <translation>Insérer un disque</translation>
    </message>
    <message>
        <source>This Drive is a CD Rom</source>
        <translation>Ce lecteur est un lecteur de CD-ROM</translation>
    </message>
    <message>
        <source>Insert CD to Get Info From</source>
        <translation>Insérez un CD pour en obtenir les infos</translation>
    </message>
    <message>
        <source>Insert CD Rom</source>
        <translation>Insérer un CD</translation>
    </message>
    <message>
        <source>Can NOT Get Info on This Drive</source>
        <translation>Impossible d&apos;obtenir des infos sur ce lecteur</translation>
    </message>
    <message>
        <source>Unknown Type Drive</source>
        <translation>Lecteur de type inconnu</translation>
    </message>
    <message>
        <source>Unable to Get Info</source>
        <translation>Infos indisponibles</translation>
    </message>
    <message>
        <source>Drive %1</source>
        <translation>Lecteur %1</translation>
    </message>
</context>
<context>
    <name>info::SystemInfoWindow</name>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ACTIVÉ</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>DÉSACTIVÉ</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>%1 per second</source>
        <translation>%1 par seconde</translation>
    </message>
    <message>
        <source>Caps Lock is   </source>
        <translation>Verr. Maj. est   </translation>
    </message>
    <message>
        <source>Num Lock is    </source>
        <translation>Verr. Num. est    </translation>
    </message>
    <message>
        <source>Scroll Lock is  </source>
        <translation>Arrêt défil. est  </translation>
    </message>
    <message>
        <source>KeyBoard Delay is   </source>
        <translation>Délai du clavier est   </translation>
    </message>
    <message>
        <source>KeyBoard Speed is  </source>
        <translation>Vitesse du clavier est  </translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>inconnu</translation>
    </message>
    <message>
        <source>Pentium Class or Newer</source>
        <translation>Classe Pentium ou plus récent</translation>
    </message>
    <message>
        <source>%1 x %2 Pixels</source>
        <translation>%1 x %2 pixels</translation>
    </message>
    <message>
        <source>True Color: More Than 4.2 Billion Colors!</source>
        <translation>Couleurs vraies : plus de 4,2 milliards de couleurs !</translation>
    </message>
    <message>
        <source>True Color: 16.7 Million Colors</source>
        <translation>Couleurs vraies : 16,7 millions de couleurs</translation>
    </message>
    <message>
        <source>High Color: 65,536 Colors</source>
        <translation>Milliers de couleurs : 65 536 couleurs</translation>
    </message>
    <message>
        <source>High Color: 32,768 Colors</source>
        <translation>Milliers de couleurs : 32 768 couleurs</translation>
    </message>
    <message>
        <source>Standard Setting: 256 Colors</source>
        <translation>Standard : 256 couleurs</translation>
    </message>
    <message>
        <source>VGA (Not Enough): 16 Colors</source>
        <translation>VGA (insuffisant) : 16 couleurs</translation>
    </message>
    <message>
        <source>Unable to Determine</source>
        <translation>Impossible à déterminer</translation>
    </message>
    <message>
        <source>XX Bit Unable to Determine</source>
        <translation>XX bits, impossible à déterminer</translation>
    </message>
    <message>
        <source>%1 Bit %2</source>
        <translation>%1 bits %2</translation>
    </message>
    <message>
        <source>No TEMP Environment Variable Exists</source>
        <translation>Aucune variable d&apos;environnement TEMP</translation>
    </message>
    <message>
        <source>Min=%1K Mid=%2K Max=%3K Current=%4K</source>
        <translation>Min=%1K Moy=%2K Max=%3K Actuel=%4K</translation>
    </message>
    <message>
        <source>Min: %1K   Max: %2K   Current: %3K</source>
        <translation>Min : %1K   Max : %2K   Actuel : %3K</translation>
    </message>
    <message>
        <source>Current Size: %1K    In Actual Use: %2K  </source>
        <translation>Taille actuelle : %1K    Réellement utilisé : %2K  </translation>
    </message>
    <message>
        <source>%1  Processes Running (%2 Threads)</source>
        <translation>%1  processus en cours (%2 threads)</translation>
    </message>
    <message>
        <source>Windows Info</source>
        <translation>Infos système</translation>
    </message>
    <message>
        <source>Swap File Sizes</source>
        <translation>Espace d&apos;échange</translation>
    </message>
    <message>
        <source>Disk Cache Sizes</source>
        <translation>Cache disque</translation>
    </message>
    <message>
        <source>CPU Type</source>
        <translation>Processeur</translation>
    </message>
    <message>
        <source>Computer Name</source>
        <translation>Nom de l&apos;ordinateur</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Windows Directory</source>
        <translation>Dossier système</translation>
    </message>
    <message>
        <source>Windows System Directory</source>
        <translation>Dossier des programmes</translation>
    </message>
    <message>
        <source>Temp Directory</source>
        <translation>Dossier temporaire</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>Pilote</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Total Phys.</source>
        <translation>Phys. total</translation>
    </message>
    <message>
        <source>Phys. Free</source>
        <translation>Phys. libre</translation>
    </message>
    <message>
        <source>Phys Load</source>
        <translation>Charge phys.</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Bureau</translation>
    </message>
    <message>
        <source>Click to Show Some Common Desktop Settings</source>
        <translation>Cliquez pour voir quelques paramètres courants du bureau</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Clavier</translation>
    </message>
    <message>
        <source>Click to See If Your Keyboard Settings are Registering Correctly</source>
        <translation>Cliquez pour vérifier que les réglages du clavier sont bien pris en compte</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Mémoire</translation>
    </message>
    <message>
        <source>Click to Get More Memory Details</source>
        <translation>Cliquez pour plus de détails sur la mémoire</translation>
    </message>
    <message>
        <source>StartUp</source>
        <translation>Démarrage</translation>
    </message>
    <message>
        <source>Click to Get a List of Programs That Automatically Run When The Computer Starts </source>
        <translation>Cliquez pour la liste des programmes lancés automatiquement au démarrage de l&apos;ordinateur </translation>
    </message>
    <message>
        <source>Running Processes</source>
        <translation>Processus en cours</translation>
    </message>
    <message>
        <source>Click for More Info on Running Processes</source>
        <translation>Cliquez pour plus d&apos;infos sur les processus en cours</translation>
    </message>
    <message>
        <source>Disk Drives</source>
        <translation>Lecteurs</translation>
    </message>
    <message>
        <source>Click for More Detailed Disk Drive Info</source>
        <translation>Cliquez pour des infos détaillées sur les lecteurs</translation>
    </message>
    <message>
        <source>Time and Date</source>
        <translation>Heure et date</translation>
    </message>
    <message>
        <source>Click for Date/Time Info</source>
        <translation>Cliquez pour des infos sur la date et l&apos;heure</translation>
    </message>
    <message>
        <source>DOS and Windows Information</source>
        <translation>Informations système</translation>
    </message>
    <message>
        <source>Click To Close This Window</source>
        <translation>Cliquez pour fermer cette fenêtre</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>KeyBoard</source>
        <translation>Clavier</translation>
    </message>
</context>
<context>
    <name>monitor::Elements</name>
    <message>
        <source>Timer is %1 Min.</source>
        <translation>Chrono : %1 min</translation>
    </message>
    <message>
        <source>The Time is %1M</source>
        <translation>Heure : %1M</translation>
    </message>
    <message>
        <source>The Date is %1</source>
        <translation>Date : %1</translation>
    </message>
    <message>
        <source>%1 Processes</source>
        <translation>%1 processus</translation>
    </message>
    <message>
        <source>%1: Has %2 Left</source>
        <translation>%1 : %2 libre</translation>
    </message>
    <message>
        <source>Left=Windows Run Time  Right=Timer, Set Time, Properties</source>
        <translation>Gauche=Durée de fonctionnement  Droite=Chrono, régler l&apos;heure, propriétés</translation>
    </message>
    <message>
        <source>Set Time</source>
        <translation>Régler l&apos;heure</translation>
    </message>
    <message>
        <source>Left=Minimize  Right=Set Date, Properties</source>
        <translation>Gauche=Réduire  Droite=Régler la date, propriétés</translation>
    </message>
    <message>
        <source>Set Date</source>
        <translation>Régler la date</translation>
    </message>
    <message>
        <source>Left=Select Memory Displayed  Right=Properties</source>
        <translation>Gauche=Choisir la mémoire affichée  Droite=Propriétés</translation>
    </message>
    <message>
        <source>Show Memory Info</source>
        <translation>Infos mémoire</translation>
    </message>
    <message>
        <source>Left=Show Running Processes  Right=Properties</source>
        <translation>Gauche=Voir les processus en cours  Droite=Propriétés</translation>
    </message>
    <message>
        <source>Show Process Details</source>
        <translation>Détails des processus</translation>
    </message>
    <message>
        <source>Left=Toggle Between CPU, FSR, or Dial-Up Graph  Right=Title Bar and Button Settings</source>
        <translation>Gauche=Basculer entre les graphiques CPU, FSR et modem  Droite=Barre de titre et boutons</translation>
    </message>
    <message>
        <source>L=Graph R=TBar/Butns</source>
        <translation>G=Graph D=Titre/Bout.</translation>
    </message>
    <message>
        <source>L=Toggle CPU or FSR  R=Toggle Title Bar and Buttons</source>
        <translation>G=CPU ou FSR  D=Barre de titre et boutons</translation>
    </message>
    <message>
        <source>Graph Clicked</source>
        <translation>Graphique cliqué</translation>
    </message>
    <message>
        <source>Click to Toggle Stay On Top Setting</source>
        <translation>Cliquez pour activer ou non le premier plan</translation>
    </message>
    <message>
        <source>Left=Shut Down Computer  Right=Forced ShutDown</source>
        <translation>Gauche=Éteindre l&apos;ordinateur  Droite=Arrêt forcé</translation>
    </message>
    <message>
        <source>ShutDown Computer</source>
        <translation>Éteindre</translation>
    </message>
    <message>
        <source>Left=ReStart (Alt Re-Logon)  Right=See Reminders</source>
        <translation>Gauche=Redémarrer (Alt : reconnexion)  Droite=Rappels</translation>
    </message>
    <message>
        <source>L=Restart R=Reminders</source>
        <translation>G=Redém. D=Rappels</translation>
    </message>
    <message>
        <source>L=Restart L+Alt=Log Off/On  R=Reminders</source>
        <translation>G=Redémarrer G+Alt=Reconnexion  D=Rappels</translation>
    </message>
    <message>
        <source>Left=Quit Pelmo  Right=Switch to PelmoBar</source>
        <translation>Gauche=Quitter Pelmo  Droite=Passer à PelmoBar</translation>
    </message>
    <message>
        <source>Left=Quit PelmoBar  Right=Switch to Pelmo</source>
        <translation>Gauche=Quitter PelmoBar  Droite=Passer à Pelmo</translation>
    </message>
    <message>
        <source>L=Quit  R=PelmoBar</source>
        <translation>G=Quitter  D=PelmoBar</translation>
    </message>
    <message>
        <source>L=Quit  R=Pelmo</source>
        <translation>G=Quitter  D=Pelmo</translation>
    </message>
    <message>
        <source>Click to Adjust Pelmo Update Interval</source>
        <translation>Cliquez pour régler l&apos;intervalle de mise à jour de Pelmo</translation>
    </message>
    <message>
        <source>Click to Change Options</source>
        <translation>Cliquez pour changer les options</translation>
    </message>
    <message>
        <source>Click Set Options</source>
        <translation>Clic : options</translation>
    </message>
    <message>
        <source>Left=Quick Access to More Features  Right=More Info Window</source>
        <translation>Gauche=Autres fonctions  Droite=Fenêtre d&apos;infos</translation>
    </message>
    <message>
        <source>More Features + Info</source>
        <translation>Fonctions + infos</translation>
    </message>
    <message>
        <source>Left= Save Current Settings  Right=Activate Screen Saver Now</source>
        <translation>Gauche=Enregistrer les paramètres  Droite=Écran de veille maintenant</translation>
    </message>
    <message>
        <source>Left= Save Current Settings  Right=Activate Screen Saver Now </source>
        <translation>Gauche=Enregistrer les paramètres  Droite=Écran de veille maintenant </translation>
    </message>
    <message>
        <source>L=Save R=Saver</source>
        <translation>G=Enreg. D=Veille</translation>
    </message>
    <message>
        <source>Left=Open a File or Run A Program  Right=Properties and Drive Info</source>
        <translation>Gauche=Ouvrir un fichier ou lancer un programme  Droite=Propriétés et infos du lecteur</translation>
    </message>
    <message>
        <source>Show Drive Info</source>
        <translation>Infos du lecteur</translation>
    </message>
    <message>
        <source>Left=Drive Info  Right=Properties and Drive Info</source>
        <translation>Gauche=Infos du lecteur  Droite=Propriétés et infos du lecteur</translation>
    </message>
    <message>
        <source>Click and F1 for Help</source>
        <translation>Clic et F1 : aide</translation>
    </message>
    <message>
        <source>MEM=Free Physical</source>
        <translation>MÉM=Phys. libre</translation>
    </message>
    <message>
        <source>MEM=Used Physical</source>
        <translation>MÉM=Phys. utilisée</translation>
    </message>
    <message>
        <source>SwapFile Size</source>
        <translation>Échange</translation>
    </message>
    <message>
        <source>SwapFile Usage</source>
        <translation>Échange utilisé</translation>
    </message>
    <message>
        <source>Updates: Half Minute</source>
        <translation>Mise à jour : 30 secondes</translation>
    </message>
    <message>
        <source>Updates: %1 Seconds</source>
        <translation>Mise à jour : %1 secondes</translation>
    </message>
    <message>
        <source>Updates: Each Second</source>
        <translation>Mise à jour : chaque seconde</translation>
    </message>
    <message>
        <source>Will Stay on Top</source>
        <translation>Au premier plan</translation>
    </message>
    <message>
        <source>Will NOT Stay on Top</source>
        <translation>PAS au premier plan</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Mémoire</translation>
    </message>
    <message>
        <source>Processes</source>
        <translation>Processus</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Graphique</translation>
    </message>
    <message>
        <source>Stay on Top</source>
        <translation>Premier plan</translation>
    </message>
    <message>
        <source>Shut Down</source>
        <translation>Éteindre</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Redémarrer</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Update Interval</source>
        <translation>Intervalle de mise à jour</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>More Features</source>
        <translation>Autres fonctions</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Enregistrer les paramètres</translation>
    </message>
    <message>
        <source>Free on %1</source>
        <translation>Libre sur %1</translation>
    </message>
    <message>
        <source>Drive %1</source>
        <translation>Lecteur %1</translation>
    </message>
    <message>
        <source>CPU Usage</source>
        <translation>Charge CPU</translation>
    </message>
    <message>
        <source>Free Resources</source>
        <translation>Ressources libres</translation>
    </message>
    <message>
        <source>First Button Row</source>
        <translation>Première rangée de boutons</translation>
    </message>
    <message>
        <source>Second Button Row</source>
        <translation>Deuxième rangée de boutons</translation>
    </message>
</context>
<context>
    <name>monitor::MonitorWindow</name>
    <message>
        <source>Unable to Open Help</source>
        <translation>Impossible d&apos;ouvrir l&apos;aide</translation>
    </message>
    <message>
        <source>Open This Page in a Browser:</source>
        <translation>Ouvrez cette page dans un navigateur :</translation>
    </message>
    <message>
        <source>Help Access Error</source>
        <translation>Erreur d&apos;accès à l&apos;aide</translation>
    </message>
    <message>
        <source>At Max Height Already</source>
        <translation>Déjà à la hauteur maximale</translation>
    </message>
    <message>
        <source>At Min Height Already</source>
        <translation>Déjà à la hauteur minimale</translation>
    </message>
    <message>
        <source>A settings file could not be read, so it was set aside and kept as:</source>
        <translation>Un fichier de paramètres était illisible ; il a été mis de côté et conservé sous :</translation>
    </message>
    <message>
        <source>%1 goes on with default settings; the kept file is not changed.</source>
        <translation>%1 continue avec les paramètres par défaut ; le fichier conservé n&apos;est pas modifié.</translation>
    </message>
</context>
<context>
    <name>monitor::Tray</name>
    <message>
        <source>Click for %1 Menu</source>
        <translation>Cliquez pour le menu de %1</translation>
    </message>
    <message>
        <source>Tray Menu</source>
        <translation>Menu de la zone de notification</translation>
    </message>
    <message>
        <source>Show Pelmo Now</source>
        <translation>Afficher Pelmo</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translation>Quitter %1</translation>
    </message>
    <message>
        <source>Open More Info Window</source>
        <translation>Plus d&apos;infos</translation>
    </message>
    <message>
        <source>Set Pelmo Options</source>
        <translation>Options de Pelmo</translation>
    </message>
    <message>
        <source>Access Reminders</source>
        <translation>Rappels</translation>
    </message>
    <message>
        <source>Access Pelmo Features</source>
        <translation>Fonctions de Pelmo</translation>
    </message>
    <message>
        <source>Open a File or Quick File Manager</source>
        <translation>Ouvrir un fichier ou gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>Disconnect Dial-Up Network</source>
        <translation>Déconnecter le modem</translation>
    </message>
    <message>
        <source>Log On As Different User</source>
        <translation>Changer d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Restart Windows</source>
        <translation>Redémarrer</translation>
    </message>
    <message>
        <source>Exit Windows (Shutdown)</source>
        <translation>Éteindre l&apos;ordinateur</translation>
    </message>
    <message>
        <source>Start Screen Saver Now</source>
        <translation>Écran de veille maintenant</translation>
    </message>
    <message>
        <source> Dial-Up Speed</source>
        <translation> vitesse du modem</translation>
    </message>
</context>
<context>
    <name>options::ElementPopup</name>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>Change Font</source>
        <translation>Changer la police</translation>
    </message>
    <message>
        <source>Change Background Color</source>
        <translation>Changer la couleur de fond</translation>
    </message>
    <message>
        <source>Do This</source>
        <translation>Faire ceci</translation>
    </message>
    <message>
        <source>Do That</source>
        <translation>Faire cela</translation>
    </message>
    <message>
        <source>Do the Other</source>
        <translation>Faire autre chose</translation>
    </message>
    <message>
        <source>Hide Title Bar</source>
        <translation>Masquer la barre de titre</translation>
    </message>
    <message>
        <source>Show Title Bar</source>
        <translation>Afficher la barre de titre</translation>
    </message>
    <message>
        <source>Show Buttons</source>
        <translation>Afficher les boutons</translation>
    </message>
    <message>
        <source>Hide Buttons</source>
        <translation>Masquer les boutons</translation>
    </message>
    <message>
        <source>Stop Timer</source>
        <translation>Arrêter le chrono</translation>
    </message>
    <message>
        <source>Use Timer</source>
        <translation>Chronomètre</translation>
    </message>
</context>
<context>
    <name>options::OptionsWindow</name>
    <message>
        <source>Can Not Change Drives While Main Buttons Are Hidden</source>
        <translation>Impossible de changer les lecteurs tant que les boutons sont masqués</translation>
    </message>
    <message>
        <source>UnHide The Buttons First</source>
        <translation>Affichez d&apos;abord les boutons</translation>
    </message>
    <message>
        <source>(Right Click FSR Graph)</source>
        <translation>(clic droit sur le graphique FSR)</translation>
    </message>
    <message>
        <source>This Version Can Monitor %1 Drives</source>
        <translation>Cette version peut surveiller %1 lecteurs</translation>
    </message>
    <message>
        <source>Please Select %1 or Less</source>
        <translation>Choisissez-en %1 au plus</translation>
    </message>
    <message>
        <source>Too Many Drives Selected</source>
        <translation>Trop de lecteurs choisis</translation>
    </message>
    <message>
        <source>Drives To Monitor Changed</source>
        <translation>Lecteurs surveillés modifiés</translation>
    </message>
    <message>
        <source>Update Time Changed</source>
        <translation>Intervalle de mise à jour modifié</translation>
    </message>
    <message>
        <source>Memory Display Changed Changed</source>
        <translation>Affichage de la mémoire modifié</translation>
    </message>
    <message>
        <source>On Top Status Changed</source>
        <translation>Premier plan modifié</translation>
    </message>
    <message>
        <source>Bar Height Changed</source>
        <translation>Hauteur de la barre modifiée</translation>
    </message>
    <message>
        <source>Unable to Change the StartUp Setting</source>
        <translation>Impossible de modifier le réglage de démarrage</translation>
    </message>
    <message>
        <source>The Program %1 Was Not Found</source>
        <translation>Le programme %1 est introuvable</translation>
    </message>
    <message>
        <source>The Autostart Folder Can Not Be Written</source>
        <translation>Impossible d&apos;écrire dans le dossier de démarrage automatique</translation>
    </message>
    <message>
        <source>Warn Status Changed</source>
        <translation>Avertissement modifié</translation>
    </message>
    <message>
        <source>Graph Display Changed</source>
        <translation>Affichage du graphique modifié</translation>
    </message>
    <message>
        <source>Reminder Interval Changed</source>
        <translation>Intervalle des rappels modifié</translation>
    </message>
    <message>
        <source>Font Error Messages on StartUp have been Suppressed</source>
        <translation>Les messages d&apos;erreur de police au démarrage ont été désactivés</translation>
    </message>
    <message>
        <source>Do You Want To Re-Enable it to See If Problem Is Fixed?</source>
        <translation>Voulez-vous les réactiver pour voir si le problème est réglé ?</translation>
    </message>
    <message>
        <source>Font Error Messages Enabled?</source>
        <translation>Réactiver les messages d&apos;erreur de police ?</translation>
    </message>
    <message>
        <source>Fonts Were Reset</source>
        <translation>Polices réinitialisées</translation>
    </message>
    <message>
        <source>Colors Were Reset</source>
        <translation>Couleurs réinitialisées</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Lect.</translation>
    </message>
    <message>
        <source>Click To See Drive Options</source>
        <translation>Cliquez pour voir les options des lecteurs</translation>
    </message>
    <message>
        <source>Click To See Update Time, Memory Display, and Stay on Top Options</source>
        <translation>Cliquez pour voir l&apos;intervalle de mise à jour, l&apos;affichage de la mémoire et le premier plan</translation>
    </message>
    <message>
        <source>Click To See StartUp Folder and Warn on Exit Options</source>
        <translation>Cliquez pour voir les options de démarrage et d&apos;avertissement</translation>
    </message>
    <message>
        <source>Click To See Time Display, Reset, and Graph Options</source>
        <translation>Cliquez pour voir l&apos;affichage de l&apos;heure, la réinitialisation et le graphique</translation>
    </message>
    <message>
        <source>Remind</source>
        <translation>Rappel</translation>
    </message>
    <message>
        <source>Click To See Reminder Options</source>
        <translation>Cliquez pour voir les options des rappels</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sauv.</translation>
    </message>
    <message>
        <source>Click To Save Settings That You Changed</source>
        <translation>Cliquez pour enregistrer les paramètres modifiés</translation>
    </message>
    <message>
        <source>Close This Window</source>
        <translation>Fermer la fenêtre</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Locaux</translation>
    </message>
    <message>
        <source>Select Up To %1</source>
        <translation>%1 au plus</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Réseau</translation>
    </message>
    <message>
        <source>Disable Net Drives</source>
        <translation>Sans lecteurs réseau</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Changer</translation>
    </message>
    <message>
        <source>Update-Seconds</source>
        <translation>Secondes</translation>
    </message>
    <message>
        <source>Memory Display</source>
        <translation>Mémoire affichée</translation>
    </message>
    <message>
        <source>Free Memory K</source>
        <translation>Mémoire libre K</translation>
    </message>
    <message>
        <source>Used Memory %</source>
        <translation>Mémoire utilisée %</translation>
    </message>
    <message>
        <source>SwapFile Size M</source>
        <translation>Échange M</translation>
    </message>
    <message>
        <source>SwapFile Usage M</source>
        <translation>Échange utilisé M</translation>
    </message>
    <message>
        <source>Stay on Top</source>
        <translation>Premier plan</translation>
    </message>
    <message>
        <source>Do Not Stay on Top</source>
        <translation>Pas au premier plan</translation>
    </message>
    <message>
        <source>Adjust Bar Height</source>
        <translation>Hauteur de la barre</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>Moins</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Add to StartUp Folder</source>
        <translation>Démarrage auto</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Warn Exit/Restart</source>
        <translation>Avertir à l&apos;arrêt</translation>
    </message>
    <message>
        <source>Yes Warn</source>
        <translation>Oui, avertir</translation>
    </message>
    <message>
        <source>No Don&apos;t Warn</source>
        <translation>Non, pas d&apos;avis</translation>
    </message>
    <message>
        <source>Time </source>
        <translation>Heure </translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Reset Fonts</source>
        <translation>Init. polices</translation>
    </message>
    <message>
        <source>Reset All Fonts To Default</source>
        <translation>Rétablir toutes les polices par défaut</translation>
    </message>
    <message>
        <source>Reset Colors</source>
        <translation>Init. couleurs</translation>
    </message>
    <message>
        <source>Reset All ColorsTo Default</source>
        <translation>Rétablir toutes les couleurs par défaut</translation>
    </message>
    <message>
        <source>Show CPU, FSR, or Dial-Up in Graph</source>
        <translation>Graphique : CPU, FSR ou modem</translation>
    </message>
    <message>
        <source>Show The Old 16-Bit Free System Resources, CPU Usage, or Dial-Up Adapter  info (Win98 or newer Only)</source>
        <translation>Affiche les anciennes ressources système libres 16 bits, la charge CPU ou l&apos;adaptateur modem (Win98 ou plus récent uniquement)</translation>
    </message>
    <message>
        <source>Dial-Up Adapter</source>
        <translation>Modem</translation>
    </message>
    <message>
        <source>Dial-Up Adapter Activity (Win98 or Newer ONLY)</source>
        <translation>Activité de l&apos;adaptateur modem (Win98 ou plus récent UNIQUEMENT)</translation>
    </message>
    <message>
        <source>Tray Icon for Dial Up Adapter</source>
        <translation>Icône de modem</translation>
    </message>
    <message>
        <source>Check for Tray Icon to Indicate Dial-Up Adapter Activity</source>
        <translation>Cochez pour qu&apos;une icône de la zone de notification montre l&apos;activité du modem</translation>
    </message>
    <message>
        <source>Reminder Settings</source>
        <translation>Paramètres des rappels</translation>
    </message>
    <message>
        <source>Disable Reminder Checking</source>
        <translation>Ne pas vérifier les rappels</translation>
    </message>
    <message>
        <source>Check Reminders Every 5 Minutes</source>
        <translation>Vérifier les rappels toutes les 5 min</translation>
    </message>
    <message>
        <source>Check Reminders Every 10 Minutes</source>
        <translation>Vérifier les rappels toutes les 10 min</translation>
    </message>
    <message>
        <source>Check Reminders Every 15 Minutes</source>
        <translation>Vérifier les rappels toutes les 15 min</translation>
    </message>
    <message>
        <source>Check Reminders Every Half Hour</source>
        <translation>Vérifier les rappels toutes les 30 min</translation>
    </message>
    <message>
        <source>Check Reminders Every Hour</source>
        <translation>Vérifier les rappels toutes les heures</translation>
    </message>
    <message>
        <source>Local Drives</source>
        <translation>Lecteurs locaux</translation>
    </message>
    <message>
        <source>Network Drives</source>
        <translation>Lecteurs réseau</translation>
    </message>
</context>
<context>
    <name>options::SaveSettingsWindow</name>
    <message>
        <source>Problem</source>
        <translation>Problème</translation>
    </message>
    <message>
        <source>error</source>
        <translation>erreur</translation>
    </message>
    <message>
        <source>The settings could not be read when %1 started:<byte value="xd"/>
<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
Saving writes the default settings %1 runs on over the stored ones. Save anyway?</source>
        <translation>Impossible de lire les paramètres au démarrage de %1 :<byte value="xd"/>
<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
Enregistrer remplacera ceux qui sont stockés par les paramètres par défaut avec lesquels %1 tourne. Enregistrer quand même ?</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Enregistrer les paramètres</translation>
    </message>
    <message>
        <source>Go To Web Site</source>
        <translation>Site web</translation>
    </message>
    <message>
        <source>Click To Check Web Site For Updates</source>
        <translation>Cliquez pour chercher des mises à jour sur le site web</translation>
    </message>
    <message>
        <source>Saving Will OverWrite All Old Settings</source>
        <translation>Enregistrer écrase les anciens paramètres</translation>
    </message>
    <message>
        <source>Are You Sure?</source>
        <translation>Êtes-vous sûr ?</translation>
    </message>
    <message>
        <source>Buttons Will Show</source>
        <translation>Boutons visibles</translation>
    </message>
    <message>
        <source>Buttons Will Be Hidden</source>
        <translation>Boutons masqués</translation>
    </message>
    <message>
        <source>StartUp Setting of the Buttons Showing or Hidden</source>
        <translation>Boutons visibles ou masqués au démarrage</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Click To Save Current Settings Now</source>
        <translation>Cliquez pour enregistrer maintenant les paramètres actuels</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Click No To Cancel</source>
        <translation>Cliquez sur Non pour annuler</translation>
    </message>
    <message>
        <source>Unable to Go To Web Site</source>
        <translation>Impossible d&apos;ouvrir le site web</translation>
    </message>
    <message>
        <source>Connect Manually</source>
        <translation>Connectez-vous manuellement</translation>
    </message>
    <message>
        <source>Web Site Access Error</source>
        <translation>Erreur d&apos;accès au site web</translation>
    </message>
</context>
<context>
    <name>platform::FontDialog</name>
    <message>
        <source>Custom</source>
        <translation>Personnalisée</translation>
    </message>
    <message>
        <source>&amp;Color</source>
        <translation>&amp;Couleur</translation>
    </message>
    <message>
        <source>Size must be between %1 and %2 points.</source>
        <translation>La taille doit être comprise entre %1 et %2 points.</translation>
    </message>
</context>
<context>
    <name>platform::SettingsStore</name>
    <message>
        <source>A setting without a name cannot be saved.</source>
        <translation>Un paramètre sans nom ne peut pas être enregistré.</translation>
    </message>
    <message>
        <source>The settings file %1 does not answer; the drive it is on may be stuck or gone.</source>
        <translation>Le fichier de paramètres %1 ne répond pas ; le lecteur qui le porte est peut-être bloqué ou absent.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read just now: %2</source>
        <translation>Le fichier de paramètres %1 ne peut pas être lu pour l&apos;instant : %2</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read and cannot be moved aside: %2</source>
        <translation>Le fichier de paramètres %1 ne peut être ni lu ni mis de côté : %2</translation>
    </message>
    <message>
        <source>Another program holds the settings: %1 (process %2).</source>
        <translation>Un autre programme tient les paramètres : %1 (processus %2).</translation>
    </message>
    <message>
        <source>Another program holds the settings.</source>
        <translation>Un autre programme tient les paramètres.</translation>
    </message>
    <message>
        <source>The settings cannot be locked: %1</source>
        <translation>Les paramètres ne peuvent pas être verrouillés : %1</translation>
    </message>
    <message>
        <source>There is no folder for settings: HOME is not set.</source>
        <translation>Aucun dossier pour les paramètres : HOME n&apos;est pas défini.</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder.</source>
        <translation>%1 est un fichier, pas un dossier.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made: %2</source>
        <translation>Le dossier %1 ne peut pas être créé : %2</translation>
    </message>
    <message>
        <source>The settings file %1 would grow past %2, so it was not changed.</source>
        <translation>Le fichier de paramètres %1 dépasserait %2 ; il n&apos;a donc pas été modifié.</translation>
    </message>
    <message>
        <source>The settings file %1 kept changing while it was written, so it was not changed.</source>
        <translation>Le fichier de paramètres %1 changeait sans cesse pendant l&apos;écriture ; il n&apos;a donc pas été modifié.</translation>
    </message>
    <message>
        <source>The settings file %1 is write-protected, so it was not changed.</source>
        <translation>Le fichier de paramètres %1 est protégé en écriture ; il n&apos;a donc pas été modifié.</translation>
    </message>
    <message>
        <source>; the file as it was is kept as %1</source>
        <translation> ; le fichier tel qu&apos;il était est conservé sous %1</translation>
    </message>
</context>
<context>
    <name>probes::ProcessMessage</name>
    <message>
        <source> Running Processes</source>
        <translation> processus en cours</translation>
    </message>
</context>
<context>
    <name>reminders::RemindersWindow</name>
    <message>
        <source>Add a Reminder</source>
        <translation>Ajouter un rappel</translation>
    </message>
    <message>
        <source>Edit or See a Reminder</source>
        <translation>Voir ou modifier un rappel</translation>
    </message>
    <message>
        <source>Check Now For Past Due Reminders</source>
        <translation>Chercher les rappels échus</translation>
    </message>
    <message>
        <source>Delete a Reminder</source>
        <translation>Supprimer un rappel</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Edit a Reminder</source>
        <translation>Modifier un rappel</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Repeat Next Year</source>
        <translation>Répéter l&apos;an prochain</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Full Description for Reminder</source>
        <translation>Description du rappel</translation>
    </message>
    <message>
        <source>Enter Reminder</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>You Have a Reminder Due</source>
        <translation>Vous avez un rappel échu</translation>
    </message>
    <message>
        <source>Finished With This Reminder</source>
        <translation>Rappel terminé</translation>
    </message>
    <message>
        <source>Sleep To Later Time</source>
        <translation>Rappeler plus tard</translation>
    </message>
    <message>
        <source>Past Due Reminder Found</source>
        <translation>Rappel échu trouvé</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>You Need to Select an Item from the List</source>
        <translation>Vous devez choisir un élément de la liste</translation>
    </message>
    <message>
        <source>Nothing Selected</source>
        <translation>Aucune sélection</translation>
    </message>
    <message>
        <source>Edit Reminder</source>
        <translation>Modifier le rappel</translation>
    </message>
    <message>
        <source>A Reminder for That Exact Date and Time already Exists</source>
        <translation>Un rappel existe déjà pour exactement cette date et cette heure</translation>
    </message>
    <message>
        <source>(Only 1 Reminder Can Exist for Each Exact Date and Time)</source>
        <translation>(Un seul rappel peut exister pour chaque date et heure exactes)</translation>
    </message>
    <message>
        <source>Do you Want to Replace:</source>
        <translation>Voulez-vous remplacer :</translation>
    </message>
    <message>
        <source>With:</source>
        <translation>Par :</translation>
    </message>
    <message>
        <source>Duplicate Reminder</source>
        <translation>Rappel en double</translation>
    </message>
    <message>
        <source>Unable to save the reminder: </source>
        <translation>Impossible d&apos;enregistrer le rappel : </translation>
    </message>
    <message>
        <source>Add Reminder</source>
        <translation>Ajouter un rappel</translation>
    </message>
    <message>
        <source>Unable to copy to Next Year!</source>
        <translation>Impossible de copier sur l&apos;année suivante !</translation>
    </message>
    <message>
        <source>Reminders end with the year </source>
        <translation>Les rappels s&apos;arrêtent à l&apos;année </translation>
    </message>
    <message>
        <source>The reminder is kept</source>
        <translation>Le rappel est conservé</translation>
    </message>
    <message>
        <source>Recurring Reminder Error</source>
        <translation>Erreur de rappel annuel</translation>
    </message>
    <message>
        <source>All similar times occupied</source>
        <translation>Toutes les heures voisines sont prises</translation>
    </message>
    <message>
        <source>Reenter It Manually</source>
        <translation>Saisissez-le à nouveau à la main</translation>
    </message>
    <message>
        <source>Copied to Next Year</source>
        <translation>Copié sur l&apos;année suivante</translation>
    </message>
    <message>
        <source>Recurring Reminder</source>
        <translation>Rappel annuel</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Rappels</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
</context>
</TS>
