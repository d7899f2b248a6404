#!/usr/bin/env bash
# The French pass: see language_pass.sh.
E2E_LANG=fr_FR.UTF-8
declare -A WANT=(
    [options]=Options [change]=Changer
    [save]="Enregistrer les paramètres" [sure]="Êtes-vous sûr ?"
    [features]=Fonctions [setTime]="Lancer un programme"
    [info]="Informations système" [computer]=Processeur
    [addReminder]="Ajouter un rappel"
    [warning]=Avertissement [no]=Non [shutDown]="Voulez-vous vraiment éteindre l'ordinateur ?"
    [showNow]="Afficher Pelmo"
)
source "$(dirname "$0")/language_pass.sh"
