/*
 * Turns a Plural-Forms value into an expression tree and evaluates it for a number.
 * PluralFormsCalculator::make runs a scanner, which cuts the text into tokens, under a parser,
 * which pulls them one at a time and builds nodes. Only when the whole text has been accepted does
 * the calculator receive the number of forms and the tree, which it then owns and walks on each
 * evaluation.
 */
#include "translation/catalog/po/pluralforms.h"

#include <array>
#include <cctype>
#include <climits>
#include <cstdint>
#include <string_view>
#include <utility>

namespace {

// The deepest nesting of expressions (brackets, conditionals, chains of "&&" and "||") the
// parser takes; real rules need a few dozen levels at most.
constexpr int maxNesting = 200;

} // namespace

// One token of a rule; a member of the parse tree's nodes, so not file-local.
struct PluralFormsToken {
    // T_REMINDER is "%". T_ASSIGN is the single "=" after nplurals and plural, T_EQUAL the "=="
    // inside an expression.
    enum Type {
        T_ERROR,
        T_EOF,
        T_NUMBER,
        T_N,
        T_PLURAL,
        T_NPLURALS,
        T_EQUAL,
        T_ASSIGN,
        T_GREATER,
        T_GREATER_OR_EQUAL,
        T_LESS,
        T_LESS_OR_EQUAL,
        T_REMINDER,
        T_NOT_EQUAL,
        T_LOGICAL_AND,
        T_LOGICAL_OR,
        T_QUESTION,
        T_COLON,
        T_SEMICOLON,
        T_LEFT_BRACKET,
        T_RIGHT_BRACKET
    };
    Type type = T_ERROR;
    std::int32_t number = 0;
};

// A node of the parse tree, owning its operands. Numbers and n have none, binary operators use
// slots 0 and 1, and a conditional keeps its condition, true branch and false branch in 0, 1 and
// 2. operand dereferences its slot unchecked, so a tree must be complete before it is evaluated.
class PluralFormsNode {
public:
    explicit PluralFormsNode(const PluralFormsToken& token) : m_token(token) {}
    const PluralFormsToken& token() const { return m_token; }
    void setNode(unsigned i, PluralFormsNodePtr node) { m_nodes[i] = std::move(node); }
    PluralFormsNodePtr releaseNode(unsigned i) { return std::move(m_nodes[i]); }
    std::int32_t evaluate(std::int32_t n) const;

private:
    std::int32_t operand(unsigned i, std::int32_t n) const { return m_nodes[i]->evaluate(n); }

    PluralFormsToken m_token;
    std::array<PluralFormsNodePtr, 3> m_nodes;
};

// Walks the tree recursively; comparisons and logical operators give 1 or 0. For "n%10==1 &&
// n%100!=11" the number 21 gives 1, as the remainders are 1 and 21, while 11 gives 0.
std::int32_t PluralFormsNode::evaluate(std::int32_t n) const {
    switch (m_token.type) {
    case PluralFormsToken::T_NUMBER:
        return m_token.number;
    case PluralFormsToken::T_N:
        return n;
    case PluralFormsToken::T_EQUAL:
        return operand(0, n) == operand(1, n);
    case PluralFormsToken::T_NOT_EQUAL:
        return operand(0, n) != operand(1, n);
    case PluralFormsToken::T_GREATER:
        return operand(0, n) > operand(1, n);
    case PluralFormsToken::T_GREATER_OR_EQUAL:
        return operand(0, n) >= operand(1, n);
    case PluralFormsToken::T_LESS:
        return operand(0, n) < operand(1, n);
    case PluralFormsToken::T_LESS_OR_EQUAL:
        return operand(0, n) <= operand(1, n);
    case PluralFormsToken::T_REMINDER: {
        const std::int32_t left = operand(0, n);
        const std::int32_t right = operand(1, n);
        // A right side of 0 would divide by zero, and the smallest 32-bit integer % -1 overflows.
        // Both cases give 0, which for -1 is also the true remainder.
        return right == 0 || right == -1 ? 0 : left % right;
    }
    case PluralFormsToken::T_LOGICAL_AND:
        return operand(0, n) && operand(1, n);
    case PluralFormsToken::T_LOGICAL_OR:
        return operand(0, n) || operand(1, n);
    case PluralFormsToken::T_QUESTION:
        return operand(0, n) ? operand(1, n) : operand(2, n);
    default:
        return 0;
    }
}

namespace {

// Holds the current token. The constructor already reads the first one, so token() can be used
// before any call of nextToken. The text is not copied and must stay valid while tokens are read.
class PluralFormsScanner {
public:
    explicit PluralFormsScanner(const char* text) : m_text(text) { nextToken(); }
    const PluralFormsToken& token() const { return m_token; }
    bool nextToken();

private:
    PluralFormsToken::Type scanNumber();
    PluralFormsToken::Type scanWord();
    PluralFormsToken::Type scanOperator();
    // The two-character token when `second` follows, else `single`.
    PluralFormsToken::Type pair(char second, PluralFormsToken::Type both,
                                PluralFormsToken::Type single);

    const char* m_text;
    PluralFormsToken m_token;
};

bool PluralFormsScanner::nextToken() {
    // The cast is needed because char may be signed and std::isspace takes no negative values
    // other than EOF.
    while (std::isspace(static_cast<unsigned char>(*m_text)))
        ++m_text;
    m_token.number = 0;
    const unsigned char c = static_cast<unsigned char>(*m_text);
    if (c == 0)
        m_token.type = PluralFormsToken::T_EOF;
    else if (std::isdigit(c))
        m_token.type = scanNumber();
    else if (std::isalpha(c))
        m_token.type = scanWord();
    else
        m_token.type = scanOperator();
    return m_token.type != PluralFormsToken::T_ERROR;
}

PluralFormsToken::Type PluralFormsScanner::scanNumber() {
    std::int64_t value = 0;
    while (std::isdigit(static_cast<unsigned char>(*m_text))) {
        value = value * 10 + (*m_text++ - '0');
        // Tested after each digit, so the 64-bit value cannot overflow however many digits follow:
        // 2147483647 passes, 2147483648 is an error.
        if (value > INT32_MAX)
            return PluralFormsToken::T_ERROR;
    }
    m_token.number = static_cast<std::int32_t>(value);
    return PluralFormsToken::T_NUMBER;
}

PluralFormsToken::Type PluralFormsScanner::scanWord() {
    const char* start = m_text;
    // The whole run of letters and digits is one word, so "n10" is an error and not n followed by
    // 10.
    while (std::isalnum(static_cast<unsigned char>(*m_text)))
        ++m_text;
    const std::string_view word(start, static_cast<size_t>(m_text - start));
    if (word == "nplurals")
        return PluralFormsToken::T_NPLURALS;
    if (word == "plural")
        return PluralFormsToken::T_PLURAL;
    if (word == "n")
        return PluralFormsToken::T_N;
    return PluralFormsToken::T_ERROR;
}

PluralFormsToken::Type PluralFormsScanner::pair(char second, PluralFormsToken::Type both,
                                                PluralFormsToken::Type single) {
    // The current character is not the terminating zero, so index 1 still lies within the text or
    // on that zero.
    if (m_text[1] == second) {
        m_text += 2;
        return both;
    }
    if (single != PluralFormsToken::T_ERROR)
        ++m_text;
    return single;
}

// The switch settles the characters that can begin a two-character token, so "<=" is not read as
// "<" and "=". The table holds those that stand alone; any other character is an error.
PluralFormsToken::Type PluralFormsScanner::scanOperator() {
    using T = PluralFormsToken;
    switch (*m_text) {
    case '!':
        return pair('=', T::T_NOT_EQUAL, T::T_ERROR);
    case '&':
        return pair('&', T::T_LOGICAL_AND, T::T_ERROR);
    case '|':
        return pair('|', T::T_LOGICAL_OR, T::T_ERROR);
    case '<':
        return pair('=', T::T_LESS_OR_EQUAL, T::T_LESS);
    case '>':
        return pair('=', T::T_GREATER_OR_EQUAL, T::T_GREATER);
    case '=':
        return pair('=', T::T_EQUAL, T::T_ASSIGN);
    default:
        break;
    }
    static constexpr std::pair<char, T::Type> singles[] = {
        {'%', T::T_REMINDER}, {'(', T::T_LEFT_BRACKET}, {')', T::T_RIGHT_BRACKET},
        {':', T::T_COLON},    {';', T::T_SEMICOLON},    {'?', T::T_QUESTION}};
    for (const auto& [c, type] : singles) {
        if (*m_text == c) {
            ++m_text;
            return type;
        }
    }
    return T::T_ERROR;
}

// Recursive descent with one method per level of precedence, from the conditional, which binds
// loosest, through "||", "&&", equality, relations and "%" to numbers, n and brackets. On success
// a method leaves the scanner on the first token it did not use; a null result means failure and
// is passed up.
class PluralFormsParser {
public:
    explicit PluralFormsParser(PluralFormsScanner& scanner) : m_scanner(scanner) {}
    bool parse(PluralFormsCalculator& calculator);

private:
    const PluralFormsToken& token() const { return m_scanner.token(); }
    bool nextToken() { return m_scanner.nextToken(); }
    // The current token is of `type`; the scanner moves on.
    bool consume(PluralFormsToken::Type type) { return token().type == type && nextToken(); }
    PluralFormsNodePtr parsePlural();
    PluralFormsNodePtr expression();
    PluralFormsNodePtr logicalOrExpression();
    PluralFormsNodePtr logicalAndExpression();
    PluralFormsNodePtr equalityExpression();
    PluralFormsNodePtr relationalExpression();
    PluralFormsNodePtr multiplicativeExpression();
    PluralFormsNodePtr pmExpression();
    // A node of the current token with `left` as its first operand; the scanner moves on.
    PluralFormsNodePtr operatorNode(PluralFormsNodePtr left);
    // `node` with `right` as its second operand, or nothing without one. Callers parse `right`
    // before the call: the order in which a call evaluates its arguments is left open.
    static PluralFormsNodePtr joined(PluralFormsNodePtr node, PluralFormsNodePtr right);

    // Counts the levels of nesting while a level is parsed.
    class Level {
    public:
        explicit Level(int& depth) : m_depth(depth) { ++m_depth; }
        ~Level() { --m_depth; }
        // The conditional, "||" and "&&" methods each hold a level, so a pair of brackets costs
        // three: 65 nested pairs around n reach 3 * 65 + 3 = 198 and parse, 66 reach 201 and are
        // refused. Each further "||" or "&&" in a chain costs one. The limit also bounds the
        // recursion over the finished tree.
        bool tooDeep() const { return m_depth > maxNesting; }

    private:
        int& m_depth;
    };

    PluralFormsScanner& m_scanner;
    int m_depth = 0;
};

// The calculator is set only after the whole text has been accepted, so a refused text leaves it
// unchanged.
bool PluralFormsParser::parse(PluralFormsCalculator& calculator) {
    if (!consume(PluralFormsToken::T_NPLURALS) || !consume(PluralFormsToken::T_ASSIGN))
        return false;
    if (token().type != PluralFormsToken::T_NUMBER)
        return false;
    // Kept before the scanner moves on, because the next token overwrites the number.
    const std::int32_t nplurals = token().number;
    if (!nextToken() || !consume(PluralFormsToken::T_SEMICOLON) ||
        !consume(PluralFormsToken::T_PLURAL) || !consume(PluralFormsToken::T_ASSIGN))
        return false;
    // The final semicolon may be missing: gettext and the C library take such values, and
    // catalogs that Debian installs have them.
    PluralFormsNodePtr plural = parsePlural();
    if (!plural || (token().type == PluralFormsToken::T_SEMICOLON && !nextToken()) ||
        token().type != PluralFormsToken::T_EOF)
        return false;
    calculator.init(nplurals, std::move(plural));
    return true;
}

// An expression ends at the first token it cannot use; testing that token catches leftovers such
// as the second n of "n n".
PluralFormsNodePtr PluralFormsParser::parsePlural() {
    PluralFormsNodePtr plural = expression();
    if (!plural ||
        (token().type != PluralFormsToken::T_SEMICOLON && token().type != PluralFormsToken::T_EOF))
        return nullptr;
    return plural;
}

PluralFormsNodePtr PluralFormsParser::operatorNode(PluralFormsNodePtr left) {
    // The node copies the operator before nextToken replaces it. If the next token is bad, `left`
    // is freed together with the node.
    auto node = std::make_unique<PluralFormsNode>(token());
    node->setNode(0, std::move(left));
    if (!nextToken())
        return nullptr;
    return node;
}

PluralFormsNodePtr PluralFormsParser::joined(PluralFormsNodePtr node, PluralFormsNodePtr right) {
    if (!node || !right)
        return nullptr;
    node->setNode(1, std::move(right));
    return node;
}

// The false branch is again a full expression, so conditionals group to the right: "n==1 ? 0 :
// n==2 ? 1 : 2" gives 0 for 1, 1 for 2 and 2 for other numbers.
PluralFormsNodePtr PluralFormsParser::expression() {
    const Level level(m_depth);
    PluralFormsNodePtr condition = level.tooDeep() ? nullptr : logicalOrExpression();
    if (!condition)
        return nullptr;
    if (token().type != PluralFormsToken::T_QUESTION)
        return condition;
    PluralFormsNodePtr node = operatorNode(std::move(condition));
    PluralFormsNodePtr whenTrue = node ? expression() : nullptr;
    if (!whenTrue || !consume(PluralFormsToken::T_COLON))
        return nullptr;
    PluralFormsNodePtr whenFalse = expression();
    if (!whenFalse)
        return nullptr;
    node->setNode(1, std::move(whenTrue));
    node->setNode(2, std::move(whenFalse));
    return node;
}

PluralFormsNodePtr PluralFormsParser::logicalOrExpression() {
    const Level level(m_depth);
    PluralFormsNodePtr left = level.tooDeep() ? nullptr : logicalAndExpression();
    if (!left)
        return nullptr;
    if (token().type != PluralFormsToken::T_LOGICAL_OR)
        return left;
    PluralFormsNodePtr node = operatorNode(std::move(left));
    // The recursion groups a chain to the right, as a || (b || c), which has the same result as
    // grouping from the left.
    PluralFormsNodePtr right = node ? logicalOrExpression() : nullptr;
    return joined(std::move(node), std::move(right));
}

PluralFormsNodePtr PluralFormsParser::logicalAndExpression() {
    const Level level(m_depth);
    PluralFormsNodePtr left = level.tooDeep() ? nullptr : equalityExpression();
    if (!left)
        return nullptr;
    if (token().type != PluralFormsToken::T_LOGICAL_AND)
        return left;
    PluralFormsNodePtr node = operatorNode(std::move(left));
    PluralFormsNodePtr right = node ? logicalAndExpression() : nullptr;
    return joined(std::move(node), std::move(right));
}

// Takes at most one operator: in "n == 1 == 1" no caller accepts the second "==", so the rule is
// refused. The method does not call itself for an operand, and so holds no level of its own.
PluralFormsNodePtr PluralFormsParser::equalityExpression() {
    PluralFormsNodePtr left = relationalExpression();
    if (!left)
        return nullptr;
    const PluralFormsToken::Type type = token().type;
    if (type != PluralFormsToken::T_EQUAL && type != PluralFormsToken::T_NOT_EQUAL)
        return left;
    PluralFormsNodePtr node = operatorNode(std::move(left));
    PluralFormsNodePtr right = node ? relationalExpression() : nullptr;
    return joined(std::move(node), std::move(right));
}

PluralFormsNodePtr PluralFormsParser::relationalExpression() {
    PluralFormsNodePtr left = multiplicativeExpression();
    if (!left)
        return nullptr;
    const PluralFormsToken::Type type = token().type;
    if (type != PluralFormsToken::T_GREATER && type != PluralFormsToken::T_GREATER_OR_EQUAL &&
        type != PluralFormsToken::T_LESS && type != PluralFormsToken::T_LESS_OR_EQUAL)
        return left;
    PluralFormsNodePtr node = operatorNode(std::move(left));
    PluralFormsNodePtr right = node ? multiplicativeExpression() : nullptr;
    return joined(std::move(node), std::move(right));
}

// Takes one "%" at most, so a second one needs brackets: "(n % 100) % 10".
PluralFormsNodePtr PluralFormsParser::multiplicativeExpression() {
    PluralFormsNodePtr left = pmExpression();
    if (!left || token().type != PluralFormsToken::T_REMINDER)
        return left;
    PluralFormsNodePtr node = operatorNode(std::move(left));
    PluralFormsNodePtr right = node ? pmExpression() : nullptr;
    return joined(std::move(node), std::move(right));
}

PluralFormsNodePtr PluralFormsParser::pmExpression() {
    const PluralFormsToken::Type type = token().type;
    if (type == PluralFormsToken::T_NUMBER || type == PluralFormsToken::T_N) {
        auto leaf = std::make_unique<PluralFormsNode>(token());
        return nextToken() ? std::move(leaf) : nullptr;
    }
    if (type != PluralFormsToken::T_LEFT_BRACKET || !nextToken())
        return nullptr;
    // Brackets leave no node of their own; they only restart the parser at the loosest level.
    PluralFormsNodePtr inner = expression();
    if (!inner || !consume(PluralFormsToken::T_RIGHT_BRACKET))
        return nullptr;
    return inner;
}

} // namespace

// Defined here, where PluralFormsNode is complete: the header only declares it, and deleting the
// tree needs the full type.
PluralFormsCalculator::PluralFormsCalculator() = default;
PluralFormsCalculator::~PluralFormsCalculator() = default;

std::unique_ptr<PluralFormsCalculator> PluralFormsCalculator::make(const char* text) {
    auto calculator = std::make_unique<PluralFormsCalculator>();
    if (!text)
        return calculator;
    // Nodes hold copies of their tokens, so the calculator does not need `text` after this call.
    PluralFormsScanner scanner(text);
    PluralFormsParser parser(scanner);
    if (!parser.parse(*calculator))
        return nullptr;
    return calculator;
}

void PluralFormsCalculator::init(int nplurals, PluralFormsNodePtr root) {
    m_nplurals = nplurals;
    m_root = std::move(root);
}

int PluralFormsCalculator::evaluate(int n) const {
    if (!m_root)
        return 0;
    const std::int32_t form = m_root->evaluate(n);
    // With nplurals=2 and plural=n, the number 1 gives form 1 and the number 5 gives form 0.
    return form < 0 || form >= m_nplurals ? 0 : form;
}

std::optional<unsigned> PluralFormsCalculator::examplenumber(int form) const {
    // Zero is tried last, so it answers only for a form that no number up to 999 takes. With
    // "nplurals=2; plural=(n != 1);" form 0 gives 1 and form 1 gives 2.
    for (unsigned n = 1; n <= 999; ++n) {
        if (evaluate(static_cast<int>(n)) == form)
            return n;
    }
    if (evaluate(0) == form)
        return 0u;
    return std::nullopt;
}
