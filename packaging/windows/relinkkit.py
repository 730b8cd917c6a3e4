#!/usr/bin/env python3
"""Writes the relink kit of a program that carries Qt linked into it (the
Windows program, the browser's): what lets its user link the program anew
with a changed Qt, as Qt's licence (the GNU LGPL version 3) asks.

    relinkkit.py OUT.zip 'YYYY-MM-DD HH:MM:SS' BUILD_DIR NINJA PROGRAM QT_PREFIX
                 README LICENCE_DIR [EXTRA_FILE...]

The kit holds the link command of PROGRAM (a path below BUILD_DIR) exactly as
the build ran it, read from the build's ninja file, as a shell script
relink.sh; every file of the build folder the command names (the program's
own objects and static libraries, its compiled resources); the files of the
Qt it names, not: relink.sh takes them from the Qt folder given
to it ($QT), so that a changed Qt takes their place. README, LICENCE_DIR's
texts and each EXTRA_FILE (the .dsc of Qt's source, the options Qt was
built with) go beside them.
"""
import os
import re
import shlex
import subprocess
import sys
import zipfile


def link_command(build, ninja, program):
    commands = subprocess.run([ninja, '-C', build, '-t', 'commands', program], check=True,
                              capture_output=True, text=True).stdout.splitlines()
    links = [c for c in commands if ' -o ' + program + ' ' in c + ' ']
    if not links:
        sys.exit(f'relinkkit: no link command for {program} in the build')
    return links[-1]


def ninja_lines(path):
    """The lines of a ninja file, each continued line ($ at its end) joined."""
    with open(path, encoding='utf-8') as f:
        text = f.read()
    return re.sub(r'\$\n[ \t]*', '', text).splitlines()


def unescape(text):
    return re.sub(r'\$([$ :])', r'\1', text)


def split_paths(text):
    """The paths of a ninja build line: split at blanks not escaped by $."""
    return [unescape(p) for p in re.split(r'(?<!\$) +', text.strip()) if p]


def response_file_words(build, program):
    """What the response file of PROGRAM's link held: CMake has ninja write it
    from the rule's rspfile_content and delete it once the link succeeded
    (the browser's compiler takes its objects and libraries that way)."""
    lines = ninja_lines(os.path.join(build, 'build.ninja'))
    escaped = program.replace('$', '$$').replace(' ', '$ ').replace(':', '$:')
    for i, line in enumerate(lines):
        if line.startswith('build ' + escaped + ':'):
            break
    else:
        sys.exit(f'relinkkit: no build line for {program} in build.ninja')
    rule, _, rest = lines[i][len('build ' + escaped + ':'):].strip().partition(' ')
    inputs = split_paths(re.split(r'(?<!\$) \|', rest)[0])
    variables = {'in': ' '.join(inputs), 'in_newline': '\n'.join(inputs)}
    for line in lines[i + 1:]:
        if not line.startswith('  '):
            break
        name, _, value = line.strip().partition(' = ')
        variables[name] = value
    content = None
    rules = ninja_lines(os.path.join(build, 'CMakeFiles', 'rules.ninja'))
    for j, line in enumerate(rules):
        if line == 'rule ' + rule:
            for inner in rules[j + 1:]:
                if not inner.startswith('  '):
                    break
                name, _, value = inner.strip().partition(' = ')
                if name == 'rspfile_content':
                    content = value
    if content is None:
        sys.exit(f'relinkkit: the rule {rule} of {program} has no response file')
    expanded = re.sub(r'\$\{?([A-Za-z_][A-Za-z0-9_]*)\}?', lambda m: variables.get(m.group(1), ''), content)
    return shlex.split(unescape(expanded))


def main(out, when, build, ninja, program, qt, readme, licences, extras):
    build = os.path.realpath(build)
    qt = os.path.realpath(qt)
    program = os.path.relpath(os.path.realpath(program), build)
    output = os.path.basename(program)
    compiler = ''
    source = os.path.realpath(os.path.join(os.path.dirname(__file__), '..', '..'))
    command = link_command(build, ninja, program)
    # The command runs in the build folder, as ninja runs it.
    words = shlex.split(command)
    # CMake wraps the command in ": && ... && :".
    if words[:2] == [':', '&&']:
        words = words[2:]
    if words[-2:] == ['&&', ':']:
        words = words[:-2]
    # A response file ninja has deleted is spelt out in its place.
    spelt = []
    for word in words:
        if word.startswith('@') and not os.path.exists(os.path.join(build, word[1:])):
            spelt += response_file_words(build, program)
        else:
            spelt.append(word)
    words = spelt
    script = []
    objects = []
    for i, word in enumerate(words):
        if i == 0:
            compiler = os.path.basename(word)
            script.append('"$CXX"')
            continue
        if words[i - 1] == '-o':
            script.append(output)
            continue
        if word.startswith('-Wl,--out-implib,'):
            continue  # a program exports nothing
        prefix = ''
        path = word
        for flag in ('-L', '-Wl,'):
            if word.startswith(flag) and os.path.exists(os.path.join(build, word[len(flag):])):
                prefix, path = flag, word[len(flag):]
        full = os.path.realpath(os.path.join(build, path))
        if os.path.isfile(full) or os.path.isdir(full):
            if full.startswith(qt + os.sep):
                script.append(prefix + '"$QT"' + shlex.quote(full[len(qt):]))
                continue
            if full.startswith(build + os.sep) or full.startswith(source + os.sep):
                base = build if full.startswith(build + os.sep) else source
                name = os.path.relpath(full, base)
                if os.path.isfile(full):
                    objects.append(name)
                script.append(prefix + shlex.quote('objects/' + name))
                continue
        script.append(shlex.quote(word))
    relink = (
        '#!/bin/sh\n'
        f'# Links {output} anew, as its build linked it, from the program\'s own\n'
        '# compiled parts (objects/) and the Qt in $QT, built as the one it was\n'
        '# linked with (see README.txt).\n'
        f'#   QT=/path/to/qt [CXX={compiler}] sh relink.sh\n'
        'set -e\n'
        ': "${QT:?QT names the folder of the Qt to link with}"\n'
        f'CXX="${{CXX:-{compiler}}}"\n'
        'cd "$(dirname "$0")"\n'
        + ' \\\n  '.join(script) + '\n'
        f'echo "relink.sh: linked $(pwd)/{output}"\n')
    files = [('relink.sh', relink.encode(), 0o755)]
    with open(readme, 'rb') as f:
        files.append(('README.txt', f.read(), 0o644))
    for name in sorted(os.listdir(licences)):
        with open(os.path.join(licences, name), 'rb') as f:
            files.append(('licences/' + name, f.read(), 0o644))
    for extra in extras:
        with open(extra, 'rb') as f:
            files.append((os.path.basename(extra), f.read(), 0o644))
    for name in objects:
        with open(os.path.join(build, name), 'rb') as f:
            files.append(('objects/' + name, f.read(), 0o644))
    date_time = tuple(int(part) for part in when.replace('-', ' ').replace(':', ' ').split())
    top = os.path.basename(out)[:-len('.zip')] + '/'
    with zipfile.ZipFile(out + '.part', 'w', zipfile.ZIP_DEFLATED, compresslevel=9) as archive:
        for name, data, mode in files:
            entry = zipfile.ZipInfo(top + name, date_time)
            entry.compress_type = zipfile.ZIP_DEFLATED
            entry.external_attr = (0o100000 | mode) << 16
            archive.writestr(entry, data)
    os.replace(out + '.part', out)


if __name__ == '__main__':
    if len(sys.argv) < 9:
        sys.exit(__doc__)
    main(*sys.argv[1:9], sys.argv[9:])
