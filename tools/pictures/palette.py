"""Colours of the pictures. The themes follow the screen palettes of the program
(green, red, yellow, blue, light gray, dark, purple); every picture draws from
this one table so backgrounds, cards and icons read as one family."""

INK = "#33353c"          # icon strokes before tinting, the label colour of the program
PAPER = "#fbf6e9"        # ground of the origin tiles
VERMILION = "#c8432f"    # the part of a kanji a katakana was taken from
CREAM = "#f2e8ab"        # the cream that titles on green and red cards use
GREEN = "#28aa4b"        # selections and accents

# Each theme: gradient top, gradient bottom, glow colour, motif colour, motif opacity.
THEMES = {
    "green": ("#5f8c5f", "#3f6a45", "#8fb98a", "#f2e8ab", 0.10),
    "red": ("#c25a45", "#943a2c", "#e08a6c", "#f2e8ab", 0.10),
    "yellow": ("#fcebcb", "#f5d39c", "#fff6e2", "#772d21", 0.07),
    "blue": ("#6fbfdf", "#3d8cbf", "#a6dcef", "#ffffff", 0.12),
    "light_gray": ("#f5f5f7", "#e2e3e8", "#ffffff", "#8a8d96", 0.08),
    "dark": ("#2c3036", "#17191d", "#3c424b", "#ffffff", 0.06),
    "purple": ("#9a72dc", "#6945ad", "#bfa2ee", "#ffffff", 0.11),
}

# Weekdays go by the element their name is written with; each gets its own colour.
WEEKDAY_COLOURS = {
    "日": ("#f6b35b", "#e8774a"),   # sun
    "月": ("#c9d3ee", "#8b99cf"),   # moon
    "火": ("#f59a7e", "#d9503f"),   # fire
    "水": ("#9fd8f0", "#4d9fd3"),   # water
    "木": ("#b5dc9a", "#5ea45c"),   # tree
    "金": ("#f5dc8a", "#d2a935"),   # metal, gold
    "土": ("#e3c39e", "#a9794d"),   # earth
}
