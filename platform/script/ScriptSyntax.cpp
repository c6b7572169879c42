/*
 * Compiles script text into the statement tree that AppleScript runs. The source is first cut into
 * a full list of tokens; Parser then walks that list once, looking at one token at a time, with a
 * method for each larger grammar rule, and tell and statementList lead back to each other for
 * nested blocks. Errors at either step are thrown as SyntaxError, and parse turns them into a
 * message in the Program it returns. Words are matched without regard to case, but their written
 * form is kept for messages.
 */
#include "platform/script/ScriptSyntax.h"

#include <QStringList>

#include <exception>
#include <tuple>
#include <utility>

namespace ScriptSyntax {
namespace {

// Does not derive from std::exception, so it needs its own catch in parse.
struct SyntaxError {
    QString message;
};

struct Token {
    enum class Kind { Word, String, LineBreak, End };
    Kind kind;
    QString text;  // a word as written, or a string's value
};

bool isWordStart(QChar c) {
    return c.isLetter() || c == QLatin1Char('_');
}
// Digits may continue a word but not begin one: "mode2" is a word, while "2mode" fails with "2" as
// an unknown token.
bool isWordPart(QChar c) {
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

// Splits the source into tokens, dropping blanks and comments but keeping line breaks, since they
// end statements. The list closes with one End token, which Parser relies on to have a current
// token at all times.
std::vector<Token> tokenize(const QString& source) {
    std::vector<Token> tokens;
    const qsizetype length = source.size();
    qsizetype i = 0;
    while (i < length) {
        const QChar c = source.at(i);
        if (c == QLatin1Char(' ') || c == QLatin1Char('\t')) {
            ++i;
        } else if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
            // CR, LF and CR LF all end a line.
            i += (c == QLatin1Char('\r') && i + 1 < length && source.at(i + 1) == QLatin1Char('\n'))
                     ? 2
                     : 1;
            tokens.push_back({Token::Kind::LineBreak, {}});
        } else if (c == QLatin1Char('-') && i + 1 < length &&
                   source.at(i + 1) == QLatin1Char('-')) {
            // Stops in front of the line break, so a statement followed by a comment still gets
            // its LineBreak token.
            while (i < length && source.at(i) != QLatin1Char('\n') &&
                   source.at(i) != QLatin1Char('\r')) {
                ++i;
            }
        } else if (c == QLatin1Char('"')) {
            QString text;
            ++i;
            // A line break inside the quotes is ordinary text here, so a missing closing quote
            // swallows the following lines until another quote or the end of the source.
            for (;;) {
                if (i >= length) {
                    throw SyntaxError{QStringLiteral("Expected '\"' but found end of script.")};
                }
                QChar s = source.at(i++);
                if (s == QLatin1Char('"')) {
                    break;
                }
                if (s == QLatin1Char('\\')) {
                    if (i >= length) {
                        throw SyntaxError{QStringLiteral("Expected '\"' but found end of script.")};
                    }
                    const QChar escaped = source.at(i++);
                    if (escaped == QLatin1Char('n')) {
                        s = QLatin1Char('\n');
                    } else if (escaped == QLatin1Char('r')) {
                        s = QLatin1Char('\r');
                    } else if (escaped == QLatin1Char('t')) {
                        s = QLatin1Char('\t');
                    } else if (escaped == QLatin1Char('"') || escaped == QLatin1Char('\\')) {
                        s = escaped;
                    } else {
                        throw SyntaxError{
                            QStringLiteral("Unknown escape \"\\%1\" in a string.").arg(escaped)};
                    }
                }
                text.append(s);
            }
            tokens.push_back({Token::Kind::String, text});
        } else if (isWordStart(c)) {
            const qsizetype start = i;
            while (i < length && isWordPart(source.at(i))) {
                ++i;
            }
            tokens.push_back({Token::Kind::Word, source.mid(start, i - start)});
        } else {
            throw SyntaxError{QStringLiteral("Unknown token \"%1\".").arg(c)};
        }
    }
    tokens.push_back({Token::Kind::End, {}});
    return tokens;
}

// Expects case-folded text; "Tell" as written would not match. The words listed are barred from
// names, even "of", which no parser rule accepts: "get dark mode of x" stops after the name and
// fails with end of line expected.
bool isKeyword(const QString& folded) {
    static const QStringList keywords = {QStringLiteral("tell"),  QStringLiteral("end"),
                                         QStringLiteral("set"),   QStringLiteral("get"),
                                         QStringLiteral("to"),    QStringLiteral("not"),
                                         QStringLiteral("of"),    QStringLiteral("true"),
                                         QStringLiteral("false"), QStringLiteral("application")};
    return keywords.contains(folded);
}

class Parser {
public:
    explicit Parser(std::vector<Token> tokens) : m_tokens(std::move(tokens)) {}

    std::vector<Statement> script() { return statementList(0, false); }

private:
    const Token& current() const { return m_tokens[m_position]; }
    // Stays on End once there, so the position cannot run past the list however often this is
    // called.
    void advance() {
        if (current().kind != Token::Kind::End) {
            ++m_position;
        }
    }
    // A quoted "tell" is a String token and so does not count as a keyword.
    bool atWord(const char* keyword) const {
        return current().kind == Token::Kind::Word &&
               current().text.compare(QLatin1String(keyword), Qt::CaseInsensitive) == 0;
    }

    SyntaxError unexpected(const QString& expected) const {
        QString found;
        switch (current().kind) {
            case Token::Kind::Word:
                found = QStringLiteral("\"%1\"").arg(current().text);
                break;
            case Token::Kind::String:
                found = QStringLiteral("a string");
                break;
            case Token::Kind::LineBreak:
                found = QStringLiteral("end of line");
                break;
            case Token::Kind::End:
                found = QStringLiteral("end of script");
                break;
        }
        return SyntaxError{QStringLiteral("Expected %1 but found %2.").arg(expected, found)};
    }

    void expectLineEnd() {
        if (current().kind == Token::Kind::LineBreak) {
            advance();
        } else if (current().kind != Token::Kind::End) {
            throw unexpected(QStringLiteral("end of line"));
        }
    }

    // Statements up to the end of the script, or up to the "end" of a tell block.
    std::vector<Statement> statementList(int depth, bool inTell) {
        std::vector<Statement> statements;
        for (;;) {
            while (current().kind == Token::Kind::LineBreak) {
                advance();
            }
            // The end of the script closes the outermost list but is an error within a tell block;
            // for "end" it is the reverse.
            if (current().kind == Token::Kind::End) {
                if (inTell) {
                    throw unexpected(QStringLiteral("\"end tell\""));
                }
                return statements;
            }
            if (atWord("end")) {
                if (inTell) {
                    // The "end" is left as the current token for tell to consume.
                    return statements;
                }
                throw unexpected(QStringLiteral("a statement"));
            }
            statements.push_back(statement(depth));
            // Requires a line break or the end of the script after a statement, so two on one line
            // are refused.
            expectLineEnd();
        }
    }

    Statement statement(int depth) {
        Statement result;
        if (atWord("tell")) {
            return tell(depth);
        }
        if (atWord("set")) {
            advance();
            result.kind = Statement::Kind::Set;
            std::tie(result.name, result.writtenName) = name(QStringLiteral("a property name"));
            if (!atWord("to")) {
                throw unexpected(QStringLiteral("\"to\""));
            }
            advance();
            result.value = expression();
            return result;
        }
        if (atWord("get")) {
            advance();
            result.kind = Statement::Kind::Get;
            result.value = expression();
            return result;
        }
        throw unexpected(QStringLiteral("a statement (tell, set, get)"));
    }

    Statement tell(int depth) {
        // depth counts the enclosing tells, so depths 0 to 63 pass and a 65th level is refused.
        // One-line tells count too, which bounds the recursion for both forms.
        if (depth >= kMaxNesting) {
            throw SyntaxError{
                QStringLiteral("Too many nested tell statements (at most %1).").arg(kMaxNesting)};
        }
        advance();
        Statement result;
        if (atWord("application")) {
            advance();
            if (current().kind != Token::Kind::String) {
                throw unexpected(QStringLiteral("an application name in quotes"));
            }
            result.kind = Statement::Kind::TellApplication;
            // Kept unfolded, unlike object names; ScriptableApplications::open folds it when
            // looking it up.
            result.name = result.writtenName = current().text;
            advance();
        } else {
            result.kind = Statement::Kind::TellObject;
            std::tie(result.name, result.writtenName) =
                name(QStringLiteral("an application or object name"));
        }
        if (atWord("to")) {
            advance();
            // No line end is consumed here: the statement list holding the outermost one-line tell
            // does that once for the whole statement.
            result.body.push_back(statement(depth + 1));
            return result;
        }
        if (current().kind != Token::Kind::LineBreak) {
            throw unexpected(QStringLiteral("end of line or \"to\""));
        }
        result.body = statementList(depth + 1, true);
        // statementList returns to a tell only at "end", having thrown at the end of the script,
        // so this skips exactly that word.
        advance();  // "end"
        // A bare "end" is enough, provided the line or the script ends there.
        if (atWord("tell")) {
            advance();
        } else if (current().kind != Token::Kind::LineBreak && current().kind != Token::Kind::End) {
            throw unexpected(QStringLiteral("\"tell\""));
        }
        return result;
    }

    Expression expression() {
        Expression result;
        // Counted in a loop, so a long row of "not" adds no recursion.
        while (atWord("not")) {
            advance();
            ++result.negations;
        }
        if (atWord("true") || atWord("false")) {
            result.kind = Expression::Kind::Literal;
            result.literal = atWord("true");
            advance();
        } else {
            result.kind = Expression::Kind::Property;
            std::tie(result.name, result.writtenName) = name(QStringLiteral("an expression"));
        }
        return result;
    }

    // A multi-word name: folded and as written.
    std::pair<QString, QString> name(const QString& expected) {
        QStringList folded;
        QStringList written;
        // Takes words up to the first keyword, string or line break. In "set Dark Mode to true"
        // the name ends before "to", giving "dark mode" folded and "Dark Mode" as written,
        // whatever blanks stood between the words.
        while (current().kind == Token::Kind::Word && !isKeyword(current().text.toCaseFolded())) {
            folded.append(current().text.toCaseFolded());
            written.append(current().text);
            advance();
        }
        if (written.isEmpty()) {
            throw unexpected(expected);
        }
        return {folded.join(QLatin1Char(' ')), written.join(QLatin1Char(' '))};
    }

    std::vector<Token> m_tokens;
    size_t m_position = 0;
};

}  // namespace

Program parse(const QString& source) {
    Program program;
    // Checked before tokenizing, so the token list is bounded too. The size is in UTF-16 units.
    if (source.size() > kMaxSourceLength) {
        program.errorMessage = QStringLiteral("The script is too long (%1 characters, at most %2).")
                                   .arg(source.size())
                                   .arg(kMaxSourceLength);
        return program;
    }
    try {
        program.statements = Parser(tokenize(source)).script();
        // Set last: a throw above leaves ok false and statements empty.
        program.ok = true;
    } catch (const SyntaxError& error) {
        program.errorMessage = error.message;
    } catch (const std::exception& error) {
        program.errorMessage = QStringLiteral("The script could not be compiled: %1")
                                   .arg(QString::fromLocal8Bit(error.what()));
    }
    return program;
}

}  // namespace ScriptSyntax
