# Fails when a view writes a colour of its own: every colour comes from the palette (`Colors`,
# src/screens/palette.h); "transparent", which paints nothing, is the one colour word allowed.
# Run as a script: cmake -DVIEWS="a.qml;b.qml" -P palette_only.cmake, in the views' folder.
set(colour "\"#[0-9a-fA-F]+\"|Qt\\.(rgba|rgb|hsla|hsva|hsl|hsv|lighter|darker|tint)\\(")
set(named "\"(white|black|red|green|blue|gray|grey|yellow|orange|silver|navy|lightblue)\"")
set(found "")
foreach(view IN LISTS VIEWS)
    file(STRINGS ${view} lines REGEX "${colour}|${named}")
    foreach(line IN LISTS lines)
        string(STRIP "${line}" line)
        string(APPEND found "${view}: ${line}\n")
    endforeach()
endforeach()
if(found)
    message(FATAL_ERROR "colours written in the views instead of taken from Colors:\n${found}")
endif()
