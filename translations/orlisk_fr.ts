<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>AboutPanel</name>
    <message>
        <source>Problem reports</source>
        <translation>Rapports d&apos;incident</translation>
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
    <name>ButtonToolTip</name>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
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
    <name>CompactWindow</name>
    <message>
        <source>Orlisk Focus</source>
        <translation>Orlisk Focus</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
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
</context>
<context>
    <name>JustFiveButton</name>
    <message>
        <source>Just 5 minutes</source>
        <translation>5 minutes seulement</translation>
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
</context>
<context>
    <name>SideNavigation</name>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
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
        <translation>Pause</translation>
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
