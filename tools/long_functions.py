#!/usr/bin/env python3
"""Lists the functions in the C++ sources that are longer than a limit.

    tools/long_functions.py [--limit N] [--top K] [files or folders...]

A function's length is its lines from the first line of its signature to its
closing brace. Without files, src/ is read. Exits 1 when a function is longer
than the limit (100 lines unless told), so it can serve as a check; --top K
lists the K longest instead, whatever their length.

This is a brace counter, not a parser: comments, strings and character
literals are blanked first; a brace at namespace or class level opens a
function when the text before it, outside parentheses, has a parameter list
and no '=' (which would make it a variable's initialiser).
"""
import argparse
import pathlib
import re
import sys

SOURCES = ('.cpp', '.h')


def blank(text):
    """Comments, strings and character literals become spaces; newlines stay."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith('//', i):
            j = text.find('\n', i)
            j = n if j < 0 else j
            out.append(' ' * (j - i))
            i = j
        elif text.startswith('/*', i):
            j = text.find('*/', i + 2)
            j = n if j < 0 else j + 2
            out.append(re.sub(r'[^\n]', ' ', text[i:j]))
            i = j
        elif c == 'R' and text.startswith('R"', i):
            m = re.match(r'R"([^(\s]*)\(', text[i:])
            end = ')' + m.group(1) + '"' if m else '"'
            j = text.find(end, i + 2)
            j = n if j < 0 else j + len(end)
            out.append(re.sub(r'[^\n]', ' ', text[i:j]))
            i = j
        elif c in '"\'':
            # A quote after a digit is a digit separator (1'000), not a literal.
            if c == "'" and i > 0 and text[i - 1].isalnum():
                out.append(' ')
                i += 1
                continue
            j = i + 1
            while j < n and text[j] != c and text[j] != '\n':
                j += 2 if text[j] == '\\' else 1
            j = min(j + 1, n)
            out.append(' ' * (j - i))
            i = j
        else:
            out.append(c)
            i += 1
    return ''.join(out)


def outside_parens(head):
    depth, out = 0, []
    for c in head:
        if c in '([':
            depth += 1
        elif c in ')]':
            depth -= 1
        elif depth == 0:
            out.append(c)
    return ''.join(out)


SCOPES = re.compile(r'^(template\s*<.*>\s*)?(export\s+)?(inline\s+)?(namespace|class|struct|union|enum)\b', re.S)


def without_template_clause(head):
    """head without a leading template<...>, whose defaults hold '=' of their own."""
    head = head.strip()
    if not head.startswith('template'):
        return head
    depth, i = 0, head.find('<')
    while 0 <= i < len(head):
        depth += {'<': 1, '>': -1}.get(head[i], 0)
        if depth == 0:
            return head[i + 1:].strip()
        i += 1
    return head


def function_name(head):
    """The name before the parameter list, or None when head opens no function."""
    if SCOPES.match(head.strip()) or head.strip().startswith('extern "'):
        return None
    head = without_template_clause(head)
    if '(' not in head:
        return None
    flat = outside_parens(re.sub(r'operator\s*[^\s(]+\s*\(', 'operator_(', head))
    # A constructor's initialiser list: only what comes before it counts.
    flat = flat.split(' : ')[0] if ') :' in head else flat
    if '=' in flat.replace('= default', '').replace('= delete', ''):
        return None
    m = re.search(r'([~\w:]+(?:<[^()]*>)?)\s*\(', re.sub(r'operator\s*[^\s(]+\s*\(', 'operator_(', head))
    return m.group(1) if m else None


def functions(path):
    text = blank(path.read_text(encoding='utf-8'))
    found = []
    # A stack of open braces: ('scope', None) for namespaces, classes and the
    # like, ('function', (name, first line)) for a function body, ('init', None)
    # for a member's braced initialiser in a constructor's list, ('other', None)
    # for anything inside a function or an initialiser.
    stack = []
    head_start = 0
    i = 0
    while i < len(text):
        c = text[i]
        in_function = any(kind != 'scope' for kind, _ in stack)
        if c == '{':
            if in_function:
                stack.append(('other', None))
            else:
                head = text[head_start:i]
                name = function_name(head)
                if name and re.search(r'\)\s*:', head) and re.search(r'[\w>]\s*$', head):
                    # A member's braced initialiser in a constructor's list: the
                    # head goes on after it.
                    stack.append(('init', None))
                    i += 1
                    continue
                if name:
                    lead = len(head) - len(head.lstrip())
                    first = text.count('\n', 0, head_start + lead) + 1
                    stack.append(('function', (name, first)))
                elif SCOPES.match(head.strip()) or head.strip().startswith('extern "'):
                    stack.append(('scope', None))
                else:
                    stack.append(('other', None))
            head_start = i + 1
        elif c == '}':
            kind, info = stack.pop() if stack else ('scope', None)
            if kind == 'init':
                i += 1
                continue
            if kind == 'function':
                last = text.count('\n', 0, i) + 1
                found.append((last - info[1] + 1, info[0], info[1]))
            head_start = i + 1
        elif c == ';' and not in_function:
            head_start = i + 1
        elif c == ':' and not in_function and re.search(r'\b(public|private|protected)\s*$', text[head_start:i]):
            head_start = i + 1
        elif c == '#' and not in_function and text[head_start:i].strip() == '':
            # A preprocessor line is no part of the next head.
            j = text.find('\n', i)
            i = len(text) if j < 0 else j
            head_start = i
            continue
        i += 1
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--limit', type=int, default=100)
    parser.add_argument('--top', type=int, default=0)
    parser.add_argument('paths', nargs='*', default=['src'])
    args = parser.parse_args()
    files = []
    for p in map(pathlib.Path, args.paths):
        files += sorted(f for f in p.rglob('*') if f.suffix in SOURCES) if p.is_dir() else [p]
    everything = [(length, name, f, line) for f in files for length, name, line in functions(f)]
    everything.sort(key=lambda x: -x[0])
    if args.top:
        for length, name, f, line in everything[:args.top]:
            print(f'{length:5} {f}:{line} {name}')
        return 0
    too_long = [x for x in everything if x[0] > args.limit]
    for length, name, f, line in too_long:
        print(f'{f}:{line}: {name} is {length} lines (at most {args.limit})')
    return 1 if too_long else 0


if __name__ == '__main__':
    sys.exit(main())
