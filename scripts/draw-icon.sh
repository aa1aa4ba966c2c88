#!/usr/bin/env bash
# Draws the program icon, a stopwatch, and writes resources/jix.ico with
# 16, 20, 24, 32, 48 and 64 pixel images: the small and large icon sizes from
# 100 % to 200 % scale. Run by hand when the drawing changes; the .ico is
# committed so that a build needs no ImageMagick.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

# Drawn once at 256 px on a transparent ground and scaled down, so every
# size comes from the same shapes.
convert -size 256x256 xc:none \
  -fill '#2b5ea8' -stroke none \
  -draw 'roundrectangle 108,6 148,40 8,8' \
  -draw 'rectangle 120,30 136,56' \
  -draw 'translate 200,62 rotate 45 roundrectangle -14,-10 14,10 5,5' \
  -fill '#2b5ea8' -draw 'circle 128,150 128,40' \
  -fill '#ffffff' -draw 'circle 128,150 128,62' \
  -fill '#2b5ea8' \
  -draw 'rectangle 123,70 133,86' -draw 'rectangle 123,214 133,230' \
  -draw 'rectangle 48,145 64,155' -draw 'rectangle 192,145 208,155' \
  -stroke '#d83a2e' -strokewidth 8 -draw 'line 128,150 188,104' \
  -stroke '#1a1a1a' -strokewidth 14 -draw 'line 128,150 128,92' \
  -stroke none -fill '#1a1a1a' -draw 'circle 128,150 128,136' \
  "$tmp/big.png"

for s in 16 20 24 32 48 64; do
  convert "$tmp/big.png" -filter Lanczos -resize "${s}x${s}" "PNG32:$tmp/icon$s.png"
done
# BMP-style entries load on every Windows version the program runs on.
convert "$tmp/icon16.png" "$tmp/icon20.png" "$tmp/icon24.png" "$tmp/icon32.png" \
  "$tmp/icon48.png" "$tmp/icon64.png" -define icon:format=bmp \
  "$root/resources/jix.ico"
echo "wrote resources/jix.ico"
