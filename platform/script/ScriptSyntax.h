#pragma once

#include <QString>

#include <vector>

// The grammar of the scripts AppleScript runs; parsing is pure and bounded.
//
//   script     := { statement } , statements separated by line breaks
//   statement  := tell | set | get
//   tell       := "tell" target ( line-break { statement } "end" [ "tell" ] | "to" statement )
//   target     := "application" string | name
//   set        := "set" name "to" expression
//   get        := "get" expression
//   expression := { "not" } ( "true" | "false" | name )
//   name       := word { word }        , words that are not keywords: "dark mode"
//
// Keywords and names are case-insensitive; "--" starts a comment to the end of the line.
namespace ScriptSyntax {

// Caps that keep hostile text from exhausting memory or the stack.
constexpr int kMaxSourceLength = 128 * 1024;
constexpr int kMaxNesting = 64;

struct Expression {
    enum class Kind { Literal, Property };
    Kind kind = Kind::Literal;
    bool literal = false;
    QString name;         // folded: words case-folded, joined by single spaces
    QString writtenName;  // as written, for messages
    int negations = 0;
};

struct Statement {
    enum class Kind { TellApplication, TellObject, Set, Get };
    Kind kind = Kind::Get;
    QString name;  // the application's name as written, or a folded object or property name
    QString writtenName;
    Expression value;             // set, get
    std::vector<Statement> body;  // tell
};

struct Program {
    bool ok = false;
    QString errorMessage;  // why it did not parse, naming what was expected
    std::vector<Statement> statements;
};

Program parse(const QString& source);

}  // namespace ScriptSyntax
