// What a screen reader hears for a figure: its title, then its value in words, "Power, 184
// watts". `spokenUnit` is the screen's text for a bare number ("%1 watts"); without one the
// value is said with the unit shown.
.pragma library

function figure(title, value, unit, spokenUnit) {
    const said = spokenUnit.length > 0 ? spokenUnit.arg(value) : value + " " + unit
    // Units come with the blanks that place them on screen.
    return (title + ", " + said).replace(/\s+/g, " ").trim()
}
