// SPDX-License-Identifier: GPL-3.0-or-later
// The bash completion of fraktale-render, made from the same table as the help.
#include "completion_script.h"

#include <string_view>

#include "picture/options.h"

namespace fraktale::cli {

namespace {

// Every option name and value in the table is plain ASCII without blanks or quotes, so a word
// list in single quotes needs no escaping; a check keeps it that way.
std::string quotedWords(const std::vector<std::string>& words) {
    std::string list;
    for (const std::string& word : words) {
        for (const char c : word) {
            if (c == '\'' || c == ' ' || static_cast<unsigned char>(c) >= 0x80) {
                return "''";  // never the case for the table as it is
            }
        }
        list += list.empty() ? "" : " ";
        list += word;
    }
    return "'" + list + "'";
}

std::string namesPattern(const OptionDescription& option) {
    std::string pattern(option.name);
    if (!option.alias.empty()) {
        pattern += "|";
        pattern += option.alias;
    }
    return pattern;
}

// What the completion does after the option's name: offer its words, file names, or nothing.
std::string valueAction(const OptionDescription& option) {
    switch (option.valueKind) {
        case ValueKind::Choice:
            return "COMPREPLY=($(compgen -W " + quotedWords(option.choices) + " -- \"$cur\"))";
        case ValueKind::File:
            return "_filedir";
        case ValueKind::Picture:
            return "_filedir png";
        case ValueKind::Free:
        case ValueKind::None:
            break;
    }
    return ":";  // a number or a list: nothing to offer
}

}  // namespace

std::string completionScript() {
    const std::vector<OptionDescription> options = optionDescriptions();
    std::vector<std::string> names;
    std::string cases;
    for (const OptionDescription& option : options) {
        names.emplace_back(option.name);
        if (!option.alias.empty()) {
            names.emplace_back(option.alias);
        }
        if (option.valueKind != ValueKind::None) {
            cases += "        " + namesPattern(option) + ")\n            " + valueAction(option) +
                     "\n            return\n            ;;\n";
        }
    }
    return "# bash completion for fraktale-render, made from its option table; do not edit.\n"
           "_fraktale_render() {\n"
           "    local cur prev words cword\n"
           "    _init_completion || return\n"
           "    case $prev in\n" +
           cases +
           "    esac\n"
           "    COMPREPLY=($(compgen -W " +
           quotedWords(names) +
           " -- \"$cur\"))\n"
           "} &&\n"
           "    complete -F _fraktale_render fraktale-render\n";
}

}  // namespace fraktale::cli
