// SPDX-License-Identifier: GPL-3.0-or-later
// Parsing the simulator's script files.
#include "simulator/SimulatorScript.h"

#include <stdexcept>
#include <string>

#include <QFile>

namespace simulator {

namespace {

// Never returns, so callers can use the parsed value straight after their check.
[[noreturn]] void Fail(int lineNumber, const std::string &what)
{
    throw std::runtime_error("script line " + std::to_string(lineNumber) + ": " + what);
}

// Returns -1 for a character that is no hexadecimal digit, so the caller can tell it from the
// digit 0.
int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

double Number(const QByteArray &text, int lineNumber)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok)
        Fail(lineNumber, "not a number: " + text.toStdString());
    return value;
}

int WholeNumber(const QByteArray &text, int lineNumber)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    // Text beyond the range of int also clears ok. Negative values are refused because the result
    // is a pause length or a memory location.
    if (!ok || value < 0)
        Fail(lineNumber, "not a whole number: " + text.toStdString());
    return value;
}

} // namespace

QByteArray UnescapeSendText(const QByteArray &text)
{
    QByteArray bytes;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\\') {
            bytes += c;
            continue;
        }
        // Steps onto the character after the backslash; the loop's own increment then moves past
        // it.
        if (++i >= text.size())
            throw std::runtime_error("a backslash ends the text");
        switch (text[i]) {
        case 'r':
            bytes += '\r';
            break;
        case 'n':
            bytes += '\n';
            break;
        case 't':
            bytes += '\t';
            break;
        case 'v':
            bytes += '\v';
            break;
        case 'a':
            bytes += '\a';
            break;
        case '\\':
            bytes += '\\';
            break;
        case 'x': {
            // The length is tested before each access, so a text ending in "\x4" gives -1 for the
            // missing digit instead of reading past the end.
            const int high = i + 1 < text.size() ? HexDigit(text[i + 1]) : -1;
            const int low = i + 2 < text.size() ? HexDigit(text[i + 2]) : -1;
            if (high < 0 || low < 0)
                throw std::runtime_error("\\x needs two hexadecimal digits");
            // "\x41" gives 4 * 16 + 1 = 65, the letter A. Exactly two digits are taken, so "\x414"
            // sends A and then the character 4.
            bytes += static_cast<char>(high * 16 + low);
            i += 2;
            break;
        }
        default:
            throw std::runtime_error(std::string("unknown escape \\") + text[i]);
        }
    }
    return bytes;
}

std::vector<ScriptStep> ParseScript(const QByteArray &script, const ParameterSet &parameters)
{
    std::vector<ScriptStep> steps;
    const QList<QByteArray> lines = script.split('\n');
    for (qsizetype n = 0; n < lines.size(); ++n) {
        // Counts from 1 and includes blank and comment lines, so the number in an error matches
        // what an editor shows.
        const int lineNumber = static_cast<int>(n + 1);
        QByteArray line = lines[n];
        if (line.endsWith('\r'))
            line.chop(1);
        // Used for recognising the line only. Text to send is cut from the untrimmed line, so its
        // trailing blanks are transmitted.
        const QByteArray trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith('#'))
            continue;
        qsizetype start = 0;
        while (start < line.size() && (line[start] == ' ' || line[start] == '\t'))
            ++start;
        const QByteArray commandLine = line.mid(start);
        // Only one blank separates the command from its text: "send  hi" sends a blank and then
        // "hi". A bare "send" is accepted and gives a step with no bytes.
        if (commandLine.startsWith("send ") || trimmed == "send") {
            // The unescaping knows nothing of lines, so its error is caught and thrown again with
            // the line number.
            try {
                steps.push_back({UnescapeSendText(commandLine.mid(5)), 0});
            } catch (const std::runtime_error &error) {
                Fail(lineNumber, error.what());
            }
            continue;
        }
        // Runs of blanks and tabs collapse to one blank first, so the split yields no empty words
        // and the word counts below are reliable. A known command with the wrong number of words,
        // such as "pause" alone, falls through to the final error.
        const QList<QByteArray> words = trimmed.simplified().split(' ');
        const QByteArray &command = words.front();
        if (command == "pause" && words.size() == 2)
            steps.push_back({QByteArray(), WholeNumber(words[1], lineNumber)});
        else if (command == "block" && words.size() == 1)
            steps.push_back({ParameterBlock(parameters), 0});
        else if (command == "reading" && words.size() == 2)
            steps.push_back({ReadingRecord(Number(words[1], lineNumber), parameters.units), 0});
        else if (command == "stored" && words.size() == 3)
            steps.push_back(
                {StoredRecord(WholeNumber(words[1], lineNumber), Number(words[2], lineNumber), parameters.units), 0});
        else if (command == "empty" && words.size() == 1)
            steps.push_back({EmptyLocationRecord(), 0});
        else
            Fail(lineNumber, "not a command: " + trimmed.toStdString());
    }
    return steps;
}

std::vector<ScriptStep> LoadScript(const QString &path, const ParameterSet &parameters)
{
    // Opened without text mode, so line ends reach ParseScript unchanged and it drops the CR
    // itself.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString() + ": " + file.errorString().toStdString());
    return ParseScript(file.readAll(), parameters);
}

} // namespace simulator
