<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>AboutLinks</name>
    <message>
        <source> · fastest reply</source>
        <comment>after the maker&apos;s handle on the WhatsApp row</comment>
        <translation> · réponse la plus rapide</translation>
    </message>
    <message>
        <source>I use Orlisk Focus to stay focused — timed work sessions, breaks and honest stats. Try it:</source>
        <comment>the recommendation shared with someone; the program&apos;s address follows on the next line</comment>
        <translation>J&apos;utilise Orlisk Focus pour rester concentré — sessions de travail minutées, pauses et vraies statistiques. Essayez-le :</translation>
    </message>
    <message>
        <source>Support request</source>
        <comment>the subject of a mail to support, after the program&apos;s tag</comment>
        <translation>Demande d&apos;assistance</translation>
    </message>
</context>
<context>
    <name>AboutPanel</name>
    <message>
        <source>Problem reports</source>
        <translation>Rapports d&apos;incident</translation>
    </message>
    <message>
        <source>Our other apps</source>
        <translation>Nos autres applis</translation>
    </message>
    <message>
        <source>Every Orlisk app in one place</source>
        <translation>Toutes les applis Orlisk au même endroit</translation>
    </message>
    <message>
        <source>Share the app</source>
        <translation>Partager l&apos;appli</translation>
    </message>
    <message>
        <source>Enjoying Orlisk Focus?</source>
        <translation>Orlisk Focus vous plaît ?</translation>
    </message>
    <message>
        <source>Send it to someone who could use it</source>
        <translation>Envoyez-le à quelqu&apos;un que ça aiderait</translation>
    </message>
    <message>
        <source>Contact us</source>
        <translation>Nous contacter</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>Mentions légales</translation>
    </message>
</context>
<context>
    <name>AlarmTonePicker</name>
    <message>
        <source>Alarm Tone</source>
        <translation>Sonnerie</translation>
    </message>
    <message>
        <source>Chime</source>
        <translation>Carillon</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>Numérique</translation>
    </message>
    <message>
        <source>Pulse</source>
        <translation>Impulsion</translation>
    </message>
    <message>
        <source>Marimba</source>
        <translation>Marimba</translation>
    </message>
    <message>
        <source>Zen</source>
        <translation>Zen</translation>
    </message>
</context>
<context>
    <name>AppStartup</name>
    <message>
        <source>Orlisk Focus is already running with the same data, but it did not answer. Close the Orlisk Focus window that is open and start it again.</source>
        <translation>Orlisk Focus est déjà ouvert avec les mêmes données, mais il n&apos;a pas répondu. Fermez la fenêtre d&apos;Orlisk Focus qui est ouverte, puis relancez-le.</translation>
    </message>
    <message>
        <source>Orlisk Focus cannot start because it cannot lock its data folder (%1).</source>
        <translation>Orlisk Focus ne peut pas démarrer, car il ne peut pas verrouiller son dossier de données (%1).</translation>
    </message>
</context>
<context>
    <name>AwarenessPicker</name>
    <message>
        <source>Gentle chime every</source>
        <translation>Carillon doux toutes les</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Écouter</translation>
    </message>
    <message>
        <source>A soft sound while you work, so hours do not slip by unnoticed. It never stops the session.</source>
        <translation>Un son léger pendant le travail, pour que les heures ne filent pas sans que vous le sentiez. La session continue.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
</context>
<context>
    <name>AwayBar</name>
    <message>
        <source>You were away %1</source>
        <extracomment>On the timer page, after the user came back to the machine; %1 is a number of minutes (&quot;12 min&quot;).</extracomment>
        <translation>Vous étiez absent %1</translation>
    </message>
    <message>
        <source>Paused while you were away</source>
        <translation>Mis en pause pendant votre absence</translation>
    </message>
    <message>
        <source>Your computer slept for %1. The session paused before it, so the sleep isn&apos;t counted.</source>
        <extracomment>%1 is how long the machine slept (&quot;40 min&quot;).</extracomment>
        <translation>Votre ordinateur a été en veille %1. La session s&apos;est mise en pause avant, la veille n&apos;est donc pas comptée.</translation>
    </message>
    <message>
        <source>Your computer slept for %1. The countdown stood still meanwhile.</source>
        <translation>Votre ordinateur a été en veille %1. Le compte à rebours s&apos;est arrêté pendant ce temps.</translation>
    </message>
    <message>
        <source>Keep it</source>
        <translation>Le garder</translation>
    </message>
    <message>
        <source>Don&apos;t count it</source>
        <translation>Ne pas le compter</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Closes the note on the timer page.</extracomment>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>AwayPicker</name>
    <message>
        <source>Keep counting</source>
        <translation>Continuer à compter</translation>
    </message>
    <message>
        <source>Ask when I&apos;m back</source>
        <translation>Demander à mon retour</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Mettre en pause</translation>
    </message>
    <message>
        <source>A locked screen counts as away at once. Breaks are never paused or asked about.</source>
        <translation>Un écran verrouillé compte tout de suite comme une absence. Les pauses ne sont jamais interrompues ni mises en question.</translation>
    </message>
    <message>
        <source>after %1 idle</source>
        <extracomment>The idle time after which the user counts as away; %1 is a number of minutes (&quot;5 min&quot;).</extracomment>
        <translation>après %1 d&apos;inactivité</translation>
    </message>
</context>
<context>
    <name>CaptureBox</name>
    <message>
        <source>Jot a thought</source>
        <translation>Noter une idée</translation>
    </message>
    <message>
        <source>This thought could not be kept. Try again from the window.</source>
        <translation>Cette idée n&apos;a pas pu être gardée. Réessayez depuis la fenêtre.</translation>
    </message>
    <message>
        <source>What came to mind? Write it down and get back to work.</source>
        <translation>Qu&apos;est-ce qui vous vient ? Notez-le et reprenez le travail.</translation>
    </message>
</context>
<context>
    <name>ClearAllDialog</name>
    <message>
        <source>Delete every thought in this list?</source>
        <translation>Supprimer toutes les idées de cette liste ?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Tout effacer</translation>
    </message>
</context>
<context>
    <name>CompactWindow</name>
    <message>
        <source>Orlisk Focus</source>
        <translation>Orlisk Focus</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Mettre en pause</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Full window</source>
        <translation>Fenêtre complète</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>ContactCard</name>
    <message>
        <source>WhatsApp</source>
        <translation>WhatsApp</translation>
    </message>
    <message>
        <source>Telegram</source>
        <translation>Telegram</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
</context>
<context>
    <name>ControlRow</name>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Passer</translation>
    </message>
</context>
<context>
    <name>CycleDots</name>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
</context>
<context>
    <name>DailyGoalCard</name>
    <message>
        <source>Daily Goal</source>
        <translation>Objectif du jour</translation>
    </message>
    <message>
        <source>Goal reached! Great work today.</source>
        <translation>Objectif atteint ! Belle journée de travail.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
</context>
<context>
    <name>DesktopSettings</name>
    <message>
        <source>Keep running in the tray when the window is closed</source>
        <translation>Rester dans la zone de notification quand la fenêtre est fermée</translation>
    </message>
    <message>
        <source>Your desktop shows no tray icons, so closing the window ends the program.</source>
        <translation>Votre bureau n&apos;affiche pas d&apos;icônes de notification : fermer la fenêtre quitte le programme.</translation>
    </message>
    <message>
        <source>Notify when a phase ends</source>
        <translation>Notifier à la fin d&apos;une phase</translation>
    </message>
    <message>
        <source>Bring the window forward when a phase ends</source>
        <translation>Mettre la fenêtre au premier plan à la fin d&apos;une phase</translation>
    </message>
    <message>
        <source>Start or pause from any program</source>
        <translation>Démarrer ou mettre en pause depuis n&apos;importe quel programme</translation>
    </message>
    <message>
        <source>Jot a thought from any program</source>
        <translation>Noter une idée depuis n&apos;importe quel programme</translation>
    </message>
</context>
<context>
    <name>DisplaySection</name>
    <message>
        <source>Display</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Animations</source>
        <translation>Animations</translation>
    </message>
    <message>
        <source>Your system asks for reduced motion.</source>
        <translation>Votre système demande moins d&apos;animations.</translation>
    </message>
    <message>
        <source>Every change is instant: no breathing, pulsing or easing.</source>
        <translation>Chaque changement est immédiat : ni respiration, ni pulsation, ni transition.</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activées</translation>
    </message>
    <message>
        <source>Reduced</source>
        <translation>Réduites</translation>
    </message>
    <message>
        <source>Rendering</source>
        <translation>Rendu</translation>
    </message>
    <message>
        <source>Drawn by the processor now.</source>
        <translation>Affiché par le processeur en ce moment.</translation>
    </message>
    <message>
        <source>Drawn by the graphics processor now.</source>
        <translation>Affiché par le processeur graphique en ce moment.</translation>
    </message>
    <message>
        <source>A change takes effect the next time Orlisk Focus starts.</source>
        <translation>Un changement prend effet au prochain démarrage d&apos;Orlisk Focus.</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>GPU</source>
        <translation>GPU</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Logiciel</translation>
    </message>
</context>
<context>
    <name>ErrorReporter</name>
    <message>
        <source>Couldn&apos;t save your settings. They stay as you set them and will be saved with your next change.</source>
        <translation>Impossible d&apos;enregistrer vos paramètres. Ils restent tels que vous les avez réglés et seront enregistrés à votre prochaine modification.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save this session: it is not in your statistics.</source>
        <translation>Impossible d&apos;enregistrer cette session : elle ne figure pas dans vos statistiques.</translation>
    </message>
    <message>
        <source>Couldn&apos;t play the sound: the sound player didn&apos;t start.</source>
        <translation>Impossible de jouer le son : le lecteur audio n&apos;a pas démarré.</translation>
    </message>
    <message>
        <source>Couldn&apos;t play the sound: the sound player stopped with an error.</source>
        <translation>Impossible de jouer le son : le lecteur audio s&apos;est arrêté sur une erreur.</translation>
    </message>
    <message>
        <source>Couldn&apos;t play the sound: its sound file couldn&apos;t be made.</source>
        <translation>Impossible de jouer le son : son fichier n&apos;a pas pu être créé.</translation>
    </message>
    <message>
        <source>Some of your saved data couldn&apos;t be read, so it was left out. The file as it was is kept as %1.</source>
        <translation>Une partie de vos données enregistrées n&apos;a pas pu être lue ; elle a été laissée de côté. Le fichier tel qu&apos;il était est conservé sous %1.</translation>
    </message>
    <message>
        <source>Your saved data couldn&apos;t be read, so everything starts afresh. The file as it was is kept as %1.</source>
        <translation>Vos données enregistrées n&apos;ont pas pu être lues ; tout repart de zéro. Le fichier tel qu&apos;il était est conservé sous %1.</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>Export sessions</source>
        <translation>Exporter les sessions</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>CSV spreadsheet (*.csv)</source>
        <translation>Tableur CSV (*.csv)</translation>
    </message>
    <message>
        <source>JSON (*.json)</source>
        <translation>JSON (*.json)</translation>
    </message>
</context>
<context>
    <name>FirstRunGuide</name>
    <message>
        <source>Work in sessions</source>
        <translation>Travaillez par sessions</translation>
    </message>
    <message>
        <source>A focus session runs for a set time with nothing to decide in the middle of it. When it ends, you get a break — and then another session. That rhythm is the whole idea.</source>
        <translation>Une session de concentration dure un temps fixé, sans aucune décision à prendre au milieu. À la fin, une pause — puis une nouvelle session. Ce rythme, c&apos;est toute l&apos;idée.</translation>
    </message>
    <message>
        <source>Breaks are part of it</source>
        <translation>Les pauses en font partie</translation>
    </message>
    <message>
        <source>Short breaks between sessions, and a long one after a few of them. You can change every duration in Settings — the defaults are a starting point, not a rule.</source>
        <translation>Des pauses courtes entre les sessions, et une longue après quelques-unes. Toutes les durées se règlent dans les Paramètres — les valeurs par défaut sont un point de départ, pas une règle.</translation>
    </message>
    <message>
        <source>Hard to stop once you start?</source>
        <translation>Difficile de s&apos;arrêter une fois lancé ?</translation>
    </message>
    <message>
        <source>Switch the timer to Open session: it counts up and never tells you to stop. A gentle chime can remind you how long it has been, and &quot;Jot a thought&quot; keeps a passing idea for later without breaking your focus.</source>
        <translation>Passez en Session libre : le minuteur compte vers le haut et ne vous arrête jamais. Un carillon doux peut rappeler le temps écoulé, et « Noter une idée » garde une pensée pour plus tard sans casser la concentration.</translation>
    </message>
    <message>
        <source>It keeps counting behind other windows</source>
        <translation>Il continue derrière vos autres fenêtres</translation>
    </message>
    <message>
        <source>A timer you have to keep looking at is not much of a timer. Minimise this window and the session carries on; the alarm brings it back when the time is up. Settings can also start it with Windows, so a work day begins with the timer already there.</source>
        <translation>Un minuteur qu&apos;il faut surveiller n&apos;est pas un minuteur. Réduisez cette fenêtre et la session continue ; l&apos;alarme la ramène à la fin du temps. Les Paramètres peuvent aussi le lancer au démarrage de Windows, pour que la journée commence avec le minuteur déjà là.</translation>
    </message>
    <message>
        <source>Honest numbers</source>
        <translation>Des chiffres honnêtes</translation>
    </message>
    <message>
        <source>Stats count the sessions you actually finished, against a daily goal you set. Everything stays on this computer — there is no account and nothing is uploaded.</source>
        <translation>Les statistiques comptent les sessions réellement terminées, face à un objectif quotidien que vous fixez. Tout reste sur cet ordinateur — aucun compte, rien n&apos;est envoyé.</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Passer</translation>
    </message>
    <message>
        <source>Start focusing</source>
        <translation>Commencer</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
</context>
<context>
    <name>HistoryDayList</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>No sessions on this day.</source>
        <translation>Aucune session ce jour-là.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Delete the session %1</source>
        <translation>Supprimer la session %1</translation>
    </message>
</context>
<context>
    <name>HistoryExport</name>
    <message>
        <source>Could not export to %1: not a file on this computer.</source>
        <translation>Impossible d&apos;exporter vers %1 : ce n&apos;est pas un fichier de cet ordinateur.</translation>
    </message>
    <message>
        <source>Could not export to %1: %2</source>
        <translation>Impossible d&apos;exporter vers %1 : %2</translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <translation>Exporté vers %1</translation>
    </message>
</context>
<context>
    <name>HistoryMap</name>
    <message>
        <source>Last 13 weeks</source>
        <translation>13 dernières semaines</translation>
    </message>
</context>
<context>
    <name>HistoryModel</name>
    <message>
        <source>%1 %2 %3</source>
        <comment>a day of the history map: short weekday, day of the month, short month</comment>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <source>%1 · no data</source>
        <comment>a day older than the log keeps</comment>
        <translation>%1 · aucune donnée</translation>
    </message>
    <message>
        <source>%1 · %2 · %3</source>
        <comment>a day of the history map: date, hours, sessions</comment>
        <translation>%1 · %2 · %3</translation>
    </message>
    <message>
        <source>%1 · best %2</source>
        <comment>the current streak, then the longest in the log</comment>
        <translation>%1 · record %2</translation>
    </message>
    <message numerus="yes">
        <source>Streak: %n day(s)</source>
        <comment>days in a row with at least one session</comment>
        <translation>
            <numerusform>Série : %n jour</numerusform>
            <numerusform>Série : %n jours</numerusform>
        </translation>
    </message>
    <message>
        <source>%1–%2 · %3</source>
        <comment>a session&apos;s start and end times, then its minutes</comment>
        <translation>%1–%2 · %3</translation>
    </message>
    <message>
        <source>That session is no longer in the log.</source>
        <translation>Cette session n&apos;est plus dans l&apos;historique.</translation>
    </message>
    <message>
        <source>The deletion could not be saved.</source>
        <translation>La suppression n&apos;a pas pu être enregistrée.</translation>
    </message>
    <message>
        <source>Session deleted</source>
        <translation>Session supprimée</translation>
    </message>
    <message>
        <source>The session could not be restored.</source>
        <translation>La session n&apos;a pas pu être restaurée.</translation>
    </message>
    <message>
        <source>Session restored</source>
        <translation>Session restaurée</translation>
    </message>
</context>
<context>
    <name>HistorySection</name>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>LAST 13 WEEKS</source>
        <translation>13 DERNIÈRES SEMAINES</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exporter…</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>Moins</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Plus</translation>
    </message>
</context>
<context>
    <name>HomeScreen</name>
    <message>
        <source>Timer</source>
        <translation>Minuteur</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>Stats</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Saved. Back to work.</source>
        <translation>Enregistré. Au travail.</translation>
    </message>
</context>
<context>
    <name>JotSheet</name>
    <message>
        <source>What came to mind? Write it down and get back to work.</source>
        <translation>Qu&apos;est-ce qui vous vient ? Notez-le et reprenez le travail.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>JustFiveButton</name>
    <message>
        <source>Just 5 minutes</source>
        <translation>5 minutes seulement</translation>
    </message>
</context>
<context>
    <name>LegalLinks</name>
    <message>
        <source>Terms</source>
        <translation>CGU</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Confidentialité</translation>
    </message>
</context>
<context>
    <name>LocalizedText</name>
    <message>
        <source>Orlisk Focus</source>
        <comment>the product name</comment>
        <translation>Orlisk Focus</translation>
    </message>
    <message numerus="yes">
        <source>%n min</source>
        <comment>a number of minutes</comment>
        <translation>
            <numerusform>%n min</numerusform>
            <numerusform>%n min</numerusform>
        </translation>
    </message>
    <message>
        <source>0 sessions</source>
        <comment>no work sessions</comment>
        <translation>0 sessions</translation>
    </message>
    <message numerus="yes">
        <source>%n session(s)</source>
        <comment>a number of work sessions</comment>
        <translation>
            <numerusform>%n session</numerusform>
            <numerusform>%n sessions</numerusform>
        </translation>
    </message>
    <message>
        <source>%1h</source>
        <comment>hours with one decimal</comment>
        <translation>%1 h</translation>
    </message>
</context>
<context>
    <name>ModeSwitch</name>
    <message>
        <source>Pause the timer first.</source>
        <translation>Mettez d&apos;abord le minuteur en pause.</translation>
    </message>
    <message>
        <source>Finish the open session first.</source>
        <translation>Terminez d&apos;abord la session libre.</translation>
    </message>
    <message>
        <source>Open session</source>
        <translation>Session libre</translation>
    </message>
    <message>
        <source>Pomodoro</source>
        <translation>Pomodoro</translation>
    </message>
</context>
<context>
    <name>PhaseEndPage</name>
    <message>
        <source>Long Break Time!</source>
        <translation>C&apos;est l&apos;heure de la longue pause !</translation>
    </message>
    <message>
        <source>Take a Break!</source>
        <translation>Faites une pause !</translation>
    </message>
    <message>
        <source>Back to Work!</source>
        <translation>Au travail !</translation>
    </message>
    <message>
        <source>Excellent work! Enjoy a well-deserved rest.</source>
        <translation>Excellent travail ! Profitez d&apos;un repos bien mérité.</translation>
    </message>
    <message>
        <source>Great session! Stand up and stretch.</source>
        <translation>Belle session ! Levez-vous et étirez-vous.</translation>
    </message>
    <message>
        <source>Break is over. Time to focus again.</source>
        <translation>La pause est finie. On se reconcentre.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Starts by itself in %1 s</source>
        <extracomment>the seconds until the next phase starts by itself</extracomment>
        <translation>Démarre tout seul dans %1 s</translation>
    </message>
</context>
<context>
    <name>PlayPauseButton</name>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
</context>
<context>
    <name>ProblemReports</name>
    <message numerus="yes">
        <source>%n problem(s) recorded</source>
        <comment>the number of entries in the crash log</comment>
        <translation>
            <numerusform>%n incident enregistré</numerusform>
            <numerusform>%n incidents enregistrés</numerusform>
        </translation>
    </message>
    <message>
        <source>Crash report</source>
        <translation>Rapport de plantage</translation>
    </message>
    <message>
        <source>The report is too long for a mail link, so the mail holds the newest entries. The full report is on the clipboard, ready to paste.</source>
        <translation>Le rapport est trop long pour un lien de courriel : le message contient les entrées les plus récentes. Le rapport complet est dans le presse-papiers, prêt à être collé.</translation>
    </message>
</context>
<context>
    <name>ProblemReportsCard</name>
    <message>
        <source>Technical details only — no personal data. Nothing is sent unless you send it.</source>
        <translation>Détails techniques uniquement — aucune donnée personnelle. Rien n&apos;est envoyé sans votre accord.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Send to us</source>
        <translation>Nous l&apos;envoyer</translation>
    </message>
</context>
<context>
    <name>QShortcut</name>
    <message>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Maj</translation>
    </message>
    <message>
        <source>Meta</source>
        <translation>Méta</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Échap</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Retour arrière</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Ins</source>
        <translation>Inser</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Suppr</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>PgUp</source>
        <translation>Page préc.</translation>
    </message>
    <message>
        <source>PgDown</source>
        <translation>Page suiv.</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Impr. écran</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
</context>
<context>
    <name>SessionsExplanationDialog</name>
    <message>
        <source>Sessions Before Long Break</source>
        <translation>Sessions avant la longue pause</translation>
    </message>
    <message>
        <source>This is how many work sessions you complete before taking a long break instead of the usual short one. Set to 4, for example: you get a short break after each session, and a long one after the 4th.

Why it matters: focus naturally fades the longer you work, and short breaks alone aren&apos;t enough to recharge over a long day. A longer break — a real walk, a proper meal — gives your mind and body time to actually recover, cutting mental fatigue and helping you stay productive without burning out.</source>
        <translation>C&apos;est le nombre de sessions de travail à terminer avant de prendre une pause longue plutôt qu&apos;une pause courte habituelle. Réglé sur 4, par exemple : une pause courte après chaque session, une longue après la 4e.

Pourquoi c&apos;est important : la concentration diminue naturellement plus vous travaillez, et les pauses courtes seules ne suffisent pas sur une longue journée. Une pause plus longue — une vraie marche, un vrai repas — laisse à votre esprit et votre corps le temps de vraiment récupérer, ce qui réduit la fatigue mentale et évite l&apos;épuisement.</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Compris</translation>
    </message>
</context>
<context>
    <name>SettingsScreen</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Timer Durations</source>
        <translation>Durées du minuteur</translation>
    </message>
    <message>
        <source>Work Session</source>
        <translation>Session de travail</translation>
    </message>
    <message>
        <source>Short Break</source>
        <translation>Pause courte</translation>
    </message>
    <message>
        <source>Long Break</source>
        <translation>Pause longue</translation>
    </message>
    <message>
        <source>Sessions Before Long Break</source>
        <translation>Sessions avant la longue pause</translation>
    </message>
    <message>
        <source>About this setting</source>
        <translation>À propos de ce réglage</translation>
    </message>
    <message>
        <source>Daily Goal</source>
        <translation>Objectif quotidien</translation>
    </message>
    <message>
        <source>Work Hours Goal</source>
        <translation>Objectif d&apos;heures de travail</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Enable Sound Alert</source>
        <translation>Activer l&apos;alerte sonore</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Gentle endings</source>
        <translation>Fins en douceur</translation>
    </message>
    <message>
        <source>A soft chime one minute before a session or break ends, then an alarm that rises slowly instead of starting loud.</source>
        <translation>Un carillon doux une minute avant la fin, puis une alarme qui monte lentement au lieu de démarrer fort.</translation>
    </message>
    <message>
        <source>Time awareness</source>
        <translation>Conscience du temps</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Démarrage auto</translation>
    </message>
    <message>
        <source>Auto Start Breaks</source>
        <translation>Démarrer les pauses automatiquement</translation>
    </message>
    <message>
        <source>Auto Start Work Sessions</source>
        <translation>Démarrer les sessions automatiquement</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Launch at Windows Startup</source>
        <translation>Lancer au démarrage de Windows</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apparence</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Launch at startup</source>
        <translation>Lancer au démarrage</translation>
    </message>
    <message>
        <source>When I&apos;m away during a session</source>
        <translation>Quand je m&apos;absente pendant une session</translation>
    </message>
</context>
<context>
    <name>ShareSheet</name>
    <message>
        <source>Share the app</source>
        <translation>Partager l&apos;appli</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copié</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
</context>
<context>
    <name>ShortcutSetting</name>
    <message>
        <source>Your desktop doesn&apos;t let programs take keys while another program has the focus.</source>
        <translation>Votre bureau ne permet pas aux programmes de capter des touches quand un autre programme est actif.</translation>
    </message>
    <message>
        <source>Not available on this system.</source>
        <translation>Indisponible sur ce système.</translation>
    </message>
    <message>
        <source>Press the new combination with Ctrl or Alt. Backspace turns it off, Escape keeps it.</source>
        <translation>Appuyez sur la nouvelle combinaison avec Ctrl ou Alt. Retour arrière la désactive, Échap la conserve.</translation>
    </message>
    <message>
        <source>In use by another program</source>
        <translation>Utilisé par un autre programme</translation>
    </message>
    <message>
        <source>This key cannot be a shortcut.</source>
        <translation>Cette touche ne peut pas servir de raccourci.</translation>
    </message>
    <message>
        <source>The system refused this shortcut.</source>
        <translation>Le système a refusé ce raccourci.</translation>
    </message>
    <message>
        <source>Press keys…</source>
        <translation>Appuyez sur les touches…</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
</context>
<context>
    <name>ShortcutsDialog</name>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>Start or pause the timer</source>
        <translation>Démarrer ou mettre en pause le minuteur</translation>
    </message>
    <message>
        <source>Skip to the next phase</source>
        <translation>Passer à la phase suivante</translation>
    </message>
    <message>
        <source>Reset the phase</source>
        <translation>Réinitialiser la phase</translation>
    </message>
    <message>
        <source>Finish the open session</source>
        <translation>Terminer la session libre</translation>
    </message>
    <message>
        <source>Pomodoro</source>
        <translation>Pomodoro</translation>
    </message>
    <message>
        <source>Open session</source>
        <translation>Session libre</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Start the next phase when one has ended; press the focused button</source>
        <translation>Démarrer la phase suivante quand une phase est finie ; appuyer sur le bouton sélectionné</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Échap</translation>
    </message>
    <message>
        <source>Dismiss the ended phase; close a dialog</source>
        <translation>Ignorer la phase terminée ; fermer une fenêtre de dialogue</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Minuteur</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>Stats</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Move to the next control</source>
        <translation>Passer au contrôle suivant</translation>
    </message>
    <message>
        <source>This list</source>
        <translation>Cette liste</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>The timer&apos;s keys work on the timer page, except while you type in a text field.</source>
        <translation>Les touches du minuteur fonctionnent sur la page du minuteur, sauf pendant la saisie dans un champ de texte.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Jot a thought</source>
        <translation>Noter une idée</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Suppr</translation>
    </message>
    <message>
        <source>Delete the thought whose button has the focus, in Thoughts for later</source>
        <translation>Supprimer l&apos;idée dont un bouton a le focus, dans Idées pour plus tard</translation>
    </message>
</context>
<context>
    <name>StartupFailure</name>
    <message>
        <source>Orlisk Focus can&apos;t read its preferences file, so it can&apos;t start. Nothing has been changed. Check that the file can be read, then start the program again.</source>
        <translation>Orlisk Focus ne peut pas lire son fichier de préférences et ne peut donc pas démarrer. Rien n&apos;a été modifié. Vérifiez que le fichier est lisible, puis relancez le programme.</translation>
    </message>
    <message>
        <source>Orlisk Focus can&apos;t create or write to its data folder, so it can&apos;t keep your settings or sessions. Check that the folder can be written to, then start the program again.</source>
        <translation>Orlisk Focus ne peut pas créer son dossier de données ni y écrire, et ne peut donc conserver ni vos paramètres ni vos sessions. Vérifiez que le dossier est accessible en écriture, puis relancez le programme.</translation>
    </message>
</context>
<context>
    <name>StartupFailureWindow</name>
    <message>
        <source>Orlisk Focus can&apos;t start</source>
        <translation>Orlisk Focus ne peut pas démarrer</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>StatCard</name>
    <message>
        <source>%1: %2, %3</source>
        <translation>%1 : %2, %3</translation>
    </message>
</context>
<context>
    <name>StatsScreen</name>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>All Time</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Goal</source>
        <translation>Objectif</translation>
    </message>
    <message>
        <source>Completed!</source>
        <translation>Terminé !</translation>
    </message>
    <message>
        <source>LAST 7 DAYS</source>
        <translation>7 DERNIERS JOURS</translation>
    </message>
</context>
<context>
    <name>StatsText</name>
    <message>
        <source>%1h / day</source>
        <comment>the daily goal in whole hours</comment>
        <translation>%1 h / jour</translation>
    </message>
    <message>
        <source>%1 h left</source>
        <comment>hours still missing to the daily goal</comment>
        <translation>%1 h restantes</translation>
    </message>
    <message>
        <source>%1 / %2h</source>
        <comment>hours done today / the daily goal in hours</comment>
        <translation>%1 / %2 h</translation>
    </message>
    <message>
        <source>%1h</source>
        <comment>whole hours on the chart&apos;s axis</comment>
        <translation>%1 h</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>5 minutes done ✓ Keep going if it feels right.</source>
        <translation>5 minutes faites ✓ Continuez si ça vous va.</translation>
    </message>
    <message>
        <source>Counts up and never tells you to stop.</source>
        <translation>Compte vers le haut et ne vous arrête jamais.</translation>
    </message>
    <message>
        <source>%1 of %2 sessions done</source>
        <translation>%1 sur %2 sessions faites</translation>
    </message>
</context>
<context>
    <name>SystemTrayMenuIcon</name>
    <message>
        <source>Skip</source>
        <translation>Passer</translation>
    </message>
    <message>
        <source>Jot a thought</source>
        <translation>Noter une idée</translation>
    </message>
    <message>
        <source>Full window</source>
        <translation>Fenêtre complète</translation>
    </message>
    <message>
        <source>Compact window</source>
        <translation>Fenêtre compacte</translation>
    </message>
    <message>
        <source>Show Orlisk Focus</source>
        <translation>Afficher Orlisk Focus</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>ThemePicker</name>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
</context>
<context>
    <name>ThoughtCard</name>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>ThoughtList</name>
    <message>
        <source>Couldn&apos;t save your thoughts. They stay here until you close the program.</source>
        <translation>Impossible d&apos;enregistrer vos idées. Elles restent ici jusqu&apos;à la fermeture du programme.</translation>
    </message>
</context>
<context>
    <name>ThoughtsPage</name>
    <message>
        <source>Copied</source>
        <translation>Copié</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Supprimé</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Thoughts for later</source>
        <translation>Idées pour plus tard</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>Nothing here yet. What you jot during a session waits here until you are done.</source>
        <translation>Rien pour l&apos;instant. Ce que vous notez pendant une session vous attend ici.</translation>
    </message>
    <message>
        <source>Jot a thought</source>
        <translation>Noter une idée</translation>
    </message>
</context>
<context>
    <name>ThoughtsRow</name>
    <message>
        <source>Jot a thought</source>
        <translation>Noter une idée</translation>
    </message>
    <message>
        <source>Thoughts for later</source>
        <translation>Idées pour plus tard</translation>
    </message>
</context>
<context>
    <name>TimerFormat</name>
    <message>
        <source>%1h %2min</source>
        <extracomment>hours and minutes of today&apos;s work</extracomment>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source>+%1 of focus</source>
        <translation>+%1 de concentration</translation>
    </message>
</context>
<context>
    <name>TimerPage</name>
    <message>
        <source>FOCUS</source>
        <translation>CONCENTRATION</translation>
    </message>
    <message>
        <source>LONG BREAK</source>
        <translation>PAUSE LONGUE</translation>
    </message>
    <message>
        <source>SHORT BREAK</source>
        <translation>PAUSE COURTE</translation>
    </message>
    <message>
        <source>WORK</source>
        <translation>TRAVAIL</translation>
    </message>
    <message>
        <source>Rest your eyes, stretch, drink some water.</source>
        <translation>Reposez vos yeux, étirez-vous, buvez un peu d&apos;eau.</translation>
    </message>
    <message>
        <source>Only 5 minutes. After that, keep going only if you want to.</source>
        <translation>Seulement 5 minutes. Ensuite, continuez seulement si vous le voulez.</translation>
    </message>
    <message>
        <source>Open session</source>
        <translation>Session libre</translation>
    </message>
    <message>
        <source>Long break</source>
        <translation>Pause longue</translation>
    </message>
    <message>
        <source>Short break</source>
        <translation>Pause courte</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Travail</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n minutes so far</source>
        <translation>
            <numerusform>%1, %n minute jusqu&apos;ici</numerusform>
            <numerusform>%1, %n minutes jusqu&apos;ici</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n minutes left</source>
        <translation>
            <numerusform>%1, %n minute restante</numerusform>
            <numerusform>%1, %n minutes restantes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TimerScreen</name>
    <message>
        <source>Less than a minute, so nothing was saved.</source>
        <translation>Moins d&apos;une minute : rien n&apos;a été enregistré.</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Agrandir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>ToolTipBubble</name>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Long Break Time!</source>
        <translation>C&apos;est l&apos;heure de la longue pause !</translation>
    </message>
    <message>
        <source>Take a Break!</source>
        <translation>Faites une pause !</translation>
    </message>
    <message>
        <source>Back to Work!</source>
        <translation>Au travail !</translation>
    </message>
    <message>
        <source>Excellent work! Enjoy a well-deserved rest.</source>
        <translation>Excellent travail ! Profitez d&apos;un repos bien mérité.</translation>
    </message>
    <message>
        <source>Great session! Stand up and stretch.</source>
        <translation>Belle session ! Levez-vous et étirez-vous.</translation>
    </message>
    <message>
        <source>Break is over. Time to focus again.</source>
        <translation>La pause est finie. On se reconcentre.</translation>
    </message>
    <message>
        <source>Open session</source>
        <translation>Session libre</translation>
    </message>
    <message>
        <source>Long break</source>
        <translation>Pause longue</translation>
    </message>
    <message>
        <source>Short break</source>
        <translation>Pause courte</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Travail</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>%1 · %2 min</source>
        <extracomment>the tray&apos;s tooltip in an open session: &quot;Open session · 47 min&quot;</extracomment>
        <translation>%1 · %2 min</translation>
    </message>
    <message>
        <source>%1 · %2 min left</source>
        <extracomment>the tray&apos;s tooltip in a countdown: &quot;Work · 12 min left&quot;</extracomment>
        <translation>%1 · encore %2 min</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Mettre en pause</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Orlisk Focus is still running</source>
        <translation>Orlisk Focus tourne toujours</translation>
    </message>
    <message>
        <source>The timer goes on in the tray. Click its icon to bring the window back.</source>
        <translation>Le minuteur continue dans la zone de notification. Cliquez sur son icône pour rouvrir la fenêtre.</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Ignorer</translation>
    </message>
</context>
<context>
    <name>UpdateDownloader</name>
    <message>
        <source>The connection timed out. Try again.</source>
        <translation>La connexion a expiré. Réessayez.</translation>
    </message>
    <message>
        <source>The file arrived incomplete, so we deleted it rather than install a broken copy. Try again.</source>
        <translation>Le fichier est arrivé incomplet ; nous l&apos;avons supprimé plutôt que d&apos;installer une copie cassée. Réessayez.</translation>
    </message>
    <message>
        <source>The downloaded file did not match what we published, so we deleted it. Try again.</source>
        <translation>Le fichier téléchargé ne correspond pas à ce que nous avons publié ; nous l&apos;avons supprimé. Réessayez.</translation>
    </message>
    <message>
        <source>We cannot download this update in-app. Get it from the site.</source>
        <translation>Impossible de télécharger cette mise à jour dans l&apos;appli. Récupérez-la sur le site.</translation>
    </message>
    <message>
        <source>The downloaded file is not signed by us, so we deleted it. Get the update from the site.</source>
        <translation>Le fichier téléchargé n&apos;est pas signé par nous ; nous l&apos;avons supprimé. Récupérez la mise à jour sur le site.</translation>
    </message>
    <message>
        <source>The download did not finish. Try again, or get it from the site.</source>
        <translation>Le téléchargement ne s&apos;est pas terminé. Réessayez, ou récupérez-la sur le site.</translation>
    </message>
</context>
<context>
    <name>UpdatesGroup</name>
    <message>
        <source>Updates</source>
        <translation>Mises à jour</translation>
    </message>
</context>
<context>
    <name>UpdatesPanel</name>
    <message>
        <source>Version %1 is available</source>
        <extracomment>The version number takes the place of %1.</extracomment>
        <translation>La version %1 est disponible</translation>
    </message>
    <message>
        <source>Current version</source>
        <translation>Version actuelle</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Échec du téléchargement</translation>
    </message>
    <message>
        <source>Downloaded — tap install</source>
        <translation>Téléchargé — touchez Installer</translation>
    </message>
    <message>
        <source>Downloading… %1%</source>
        <extracomment>%1 is the share downloaded, a whole number from 0 to 100, followed by the percent sign.</extracomment>
        <translation>Téléchargement… %1 %</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>Téléchargement…</translation>
    </message>
    <message>
        <source>You are up to date (%1)</source>
        <extracomment>%1 is the version the user runs.</extracomment>
        <translation>Vous êtes à jour (%1)</translation>
    </message>
    <message>
        <source>You are on %1</source>
        <extracomment>%1 is the version the user runs.</extracomment>
        <translation>Vous êtes en %1</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installer</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>Download from the site</source>
        <translation>Télécharger depuis le site</translation>
    </message>
</context>
<context>
    <name>WeekChartDay</name>
    <message>
        <source>%1: %2 h</source>
        <translation>%1 : %2 h</translation>
    </message>
</context>
<context>
    <name>WellDoneDialog</name>
    <message>
        <source>Today so far: %1</source>
        <translation>Aujourd&apos;hui : %1</translation>
    </message>
    <message>
        <source>Well done</source>
        <translation>Bien joué</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
