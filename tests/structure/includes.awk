# awk -f includes.awk <preprocessed> <list>
#
# Reads the two files that the compiler writes for -E -dI -H: the preprocessed text, with each
# #include that it met kept, and the list of the files that it read. Prints for the files that are
# not system headers:
#   include <TAB> file <TAB> line <TAB> name <TAB> included file
#   read <TAB> file
# The name is spelled "a/b.h" or <a/b.h>, after macros. The included file is empty when the
# compiler had read it before, when it is a system header, or when the text ends before it says
# (it writes its line markers when text follows). "%", ";", "[" and "]" are written %25, %3B, %5B
# and %5D, so that the fields can stand in CMake lists.
#
# A raw string keeps its lines as they stand, so a line inside one is text, whatever it looks like.

function encode(text) {
    gsub(/%/, "%25", text)
    gsub(/;/, "%3B", text)
    gsub(/\[/, "%5B", text)
    gsub(/\]/, "%5D", text)
    return text
}

# The include before this line, if no file was entered right after it, entered none. An
# #include_next that entered none is dropped: where it looks depends on where its file was found.
function settle(entered) {
    if (pending != "" && (entered != "" || !next_one))
        print "include\t" pending "\t" entered
    pending = ""
}

# Follows the tokens of the text from position at, and leaves raw_end set to what ends the raw
# string that is still open at its end. Comments are gone from the compiler's text, and only a raw
# string goes on past the end of a line.
function scan(text, at,   rest, quote) {
    while (at <= length(text)) {
        rest = substr(text, at)
        if (raw_end != "") {
            if (!index(rest, raw_end))
                return
            at += index(rest, raw_end) - 1 + length(raw_end)
            raw_end = ""
        } else if (match(rest, /^(u8|[uUL])?R"[^(]*\(/)) {
            raw_end = ")" substr(rest, index(rest, "\"") + 1, RLENGTH - index(rest, "\"") - 1) "\""
            at += RLENGTH
        } else if (match(rest, /^[A-Za-z_][A-Za-z_0-9]*/) ||
                   match(rest, /^\.?[0-9]([0-9A-Za-z_.']|[eEpP][-+])*/)) {
            at += RLENGTH
        } else if (match(rest, /^["']/)) {
            quote = substr(rest, 1, 1)
            for (at++; at <= length(text) && substr(text, at, 1) != quote; at++)
                if (substr(text, at, 1) == "\\")
                    at++
            at++
        } else
            at++
    }
}

# The list: a line for each file read, after a dot for each level of includes.
FILENAME == ARGV[2] {
    if (FNR == 1)
        settle("")
    if (match($0, /^\.+ /) && !(substr($0, RLENGTH + 1) in system_header))
        print "read\t" encode(substr($0, RLENGTH + 1))
    next
}

raw_end != "" {
    line++
    scan($0, 1)
    next
}

# A line marker: the next line is line $2 of the quoted file. Flag 1 enters the file, 2 returns to
# it, and 3 says that what follows comes from a system header; entering, that the file is one.
/^# [0-9]+ "/ {
    match($0, /"([^"\\]|\\.)*"/)
    file = substr($0, RSTART + 1, RLENGTH - 2)
    flags = " " substr($0, RSTART + RLENGTH) " "
    line = $2 - 1
    if (flags ~ / 1 / && flags ~ / 3 /)
        system_header[file] = 1
    ours = !(file in system_header) && file !~ /^</
    if (flags ~ / 1 /)
        settle(ours ? encode(file) : "")
    else if (flags ~ / 2 /)
        settle("")
    next
}

{
    settle("")
    line++
}

ours && /^#(include|include_next|import) / {
    pending = encode(file) "\t" line "\t" encode(substr($0, index($0, " ") + 1))
    next_one = /^#include_next /
    next
}

index($0, "R\"") {
    scan($0, 1)
}

END { settle("") }
