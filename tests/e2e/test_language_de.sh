#!/usr/bin/env bash
# The German pass: see language_pass.sh.
E2E_LANG=de_DE.UTF-8
declare -A WANT=(
    [options]=Optionen [change]=Ändern
    [save]="Einstellungen speichern" [sure]="Sind Sie sicher?"
    [features]=Funktionen [setTime]="Uhrzeit stellen"
    [info]=System-Informationen [computer]=Prozessor
    [addReminder]="Erinnerung hinzufügen"
    [warning]=Warnung [no]=Nein [shutDown]="Möchten Sie den Computer wirklich herunterfahren?"
    [showNow]="Pelmo jetzt zeigen"
)
source "$(dirname "$0")/language_pass.sh"
