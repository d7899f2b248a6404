#!/usr/bin/env bash
# Draws the program icon and the four dial-up activity pictures (ImageMagick).
# The .ico files are kept in the repository; run this only to change the artwork.
set -euo pipefail
cd "$(dirname "$0")"

# A small upright monitor: grey case, blue clock strip, three load bars.
convert -size 32x32 xc:none \
    -fill '#c0c0c0' -stroke '#404040' -draw 'roundrectangle 6,1 25,30 3,3' \
    -fill '#000080' -stroke none -draw 'rectangle 9,4 22,9' \
    -fill '#ffffff' -draw 'rectangle 11,6 20,7' \
    -fill '#00c000' -draw 'rectangle 10,20 12,27' \
    -fill '#e0c000' -draw 'rectangle 14,15 16,27' \
    -fill '#e00000' -draw 'rectangle 18,12 20,27' \
    \( +clone -resize 16x16 \) pelmo.ico

# Two arrows on a dark plate: down for receiving, up for sending.
activity() { # file receive-colour send-colour
    convert -size 32x32 xc:none \
        -fill '#202020' -stroke '#808080' -draw 'roundrectangle 1,3 30,28 4,4' -stroke none \
        -fill "$2" -draw 'polygon 5,14 15,14 10,24' -draw 'rectangle 8,7 12,14' \
        -fill "$3" -draw 'polygon 16,17 26,17 21,7' -draw 'rectangle 19,17 23,24' \
        \( +clone -resize 16x16 \) "$1"
}
idle='#606060'
activity pelmonn.ico "$idle" "$idle"
activity pelmor.ico '#30ff30' "$idle"
activity pelmos.ico "$idle" '#ff4040'
activity pelmosr.ico '#30ff30' '#ff4040'
