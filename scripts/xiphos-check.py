#!/usr/bin/python3
"""Drives Debian's Xiphos and the real 사로벨 window through the accessibility bus and checks
that BibleSync carries a navigation both ways. Run by scripts/xiphos-check.sh, which gives it
a private network namespace, a virtual display, a session bus and a folder of its own.
Usage: xiphos-check.py FOLDER RUNS"""

import os
import subprocess
import sys
import time

import pyatspi

FOLDER, RUNS = sys.argv[1], int(sys.argv[2])
desktop = pyatspi.Registry.getDesktop(0)
# The programs this check started, ended with it.
programs = []


def walk(acc):
    try:
        yield acc
        for i in range(acc.childCount):
            yield from walk(acc.getChildAtIndex(i))
    except Exception:  # an object gone while it was read
        return


def text_of(acc):
    try:
        text = acc.queryText()
        return text.getText(0, text.characterCount)
    except Exception:
        return ''


def showing(acc):
    try:
        return acc.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


def wait_for(what, probe, timeout=20):
    end = time.time() + timeout
    while time.time() < end:
        found = probe()
        if found:
            return found
        time.sleep(0.2)
    screenshot(what)
    sys.exit('xiphos-check: no ' + what + ' within %d s' % timeout)


def screenshot(name):
    path = os.path.join(FOLDER, name.replace(' ', '-').replace('/', '-') + '.png')
    subprocess.run(['import', '-window', 'root', path], check=False)
    print('xiphos-check: screenshot ' + path, file=sys.stderr)


def application(name):
    return wait_for('application ' + name,
                    lambda: next((a for a in desktop if a and a.name == name), None), 40)


def find(root, predicate):
    for acc in walk(root):
        try:
            if predicate(acc):
                return acc
        except Exception:
            pass
    return None


def press(root, role, name, what):
    button = wait_for(what, lambda: find(root, lambda a: a.getRoleName() == role and a.name == name))
    button.queryAction().doAction(0)


def start(command, log, **environment):
    env = dict(os.environ, **environment)
    program = subprocess.Popen(command, env=env, stdout=open(os.path.join(FOLDER, log), 'w'),
                               stderr=subprocess.STDOUT)
    programs.append(program)
    return program


def xiphos_in_personal_mode():
    start(['xiphos'], 'xiphos.log')
    xiphos = application('xiphos')
    wait_for('Xiphos window', lambda: find(xiphos, lambda a: a.getRoleName() == 'frame' and
                                           a.name.endswith('Xiphos') and showing(a)), 40)
    press(xiphos, 'menu item', 'Preferences', 'Xiphos preferences')
    press(xiphos, 'radio button', 'BSP personal radio button', 'BibleSync personal mode')
    # The session's passphrase comes up filled with the field's "BibleSync", in a dialog of
    # its own loop, which the accessibility bus does not reach: Enter takes it.
    dialog = wait_for('passphrase dialog', lambda: xiphos_window(' '))
    subprocess.run(['xdotool', 'windowfocus', '--sync', dialog, 'key', 'Return'], check=True)
    wait_for('passphrase dialog closed', lambda: not xiphos_window(' '))
    press(xiphos, 'push button', 'Close', 'closing the preferences')
    return xiphos


def xiphos_window(title):
    """The id of Xiphos's shown window of that title, if any."""
    ids = subprocess.run(['xdotool', 'search', '--onlyvisible', '--class', 'xiphos'],
                         capture_output=True, text=True).stdout.split()
    for window in ids:
        name = subprocess.run(['xdotool', 'getwindowname', window], capture_output=True,
                              text=True).stdout.rstrip('\n')
        if name == title:
            return window
    return None


def xiphos_status(xiphos):
    """Xiphos's status bar, which names what BibleSync brought ("BibleSync: 사로벨: … Ps.23.1")."""
    bar = find(xiphos, lambda a: a.getRoleName() == 'status bar')
    return bar.name if bar else ''


def xiphos_verse_entry(xiphos):
    entry = find(xiphos, lambda a: a.getRoleName() == 'text' and showing(a) and
                 text_of(a)[:1].isalpha() and ':' in text_of(a) and len(text_of(a)) < 30)
    return text_of(entry) if entry else ''


def sarovel():
    start([os.path.join(FOLDER, 'sarovel')], 'sarovel.log', QT_ACCESSIBILITY='1',
          QT_LINUX_ACCESSIBILITY_ALWAYS_ON='1', QT_QPA_PLATFORM='xcb')
    return application('사로벨')


def sarovel_word(window):
    label = find(window, lambda a: a.getRoleName() == 'label' and a.name.startswith('BibleSync'))
    return label.name if label else ''


def sarovel_shows(window, reference, words):
    """The view's reference box holds the reference and a shown pane the verse's words."""
    boxes = [a for a in walk(window) if a.getRoleName() == 'text' and showing(a)]
    return (any(text_of(a) == reference for a in boxes) and
            any(words in text_of(a) for a in boxes))


def type_into_sarovel(reference):
    # Alt+D puts the focus into the view's reference box and selects it; Enter goes there.
    window = subprocess.run(['xdotool', 'search', '--onlyvisible', '--name', '^사로벨 '],
                            capture_output=True, text=True).stdout.split()
    subprocess.run(['xdotool', 'windowfocus', '--sync', window[0]], check=True)
    subprocess.run(['xdotool', 'key', '--clearmodifiers', 'alt+d'], check=True)
    time.sleep(0.3)
    subprocess.run(['xdotool', 'type', '--delay', '50', reference], check=True)
    subprocess.run(['xdotool', 'key', 'Return'], check=True)




def main():
    xiphos = xiphos_in_personal_mode()
    window = sarovel()
    # 사로벨 follows the first speaker it hears: Xiphos's beacon comes every 10 s.
    wait_for('사로벨 following Xiphos', lambda: '따라감' in sarovel_word(window), 25)
    for run in range(1, RUNS + 1):
        if run > 1:
            # Each run starts elsewhere, so that each check sees a move.
            type_into_sarovel('창 1:1')
            wait_for('Xiphos at Genesis 1:1', lambda: xiphos_verse_entry(xiphos) == 'Genesis 1:1')
        started = time.time()
        # Xiphos's own navigation by URL, through its session bus (it exits 1 all the same).
        subprocess.run(['xiphos-nav', 'sword://KJV/John.3.16'], check=False,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_for('사로벨 at 요 3:16 (run %d)' % run,
                 lambda: sarovel_shows(window, '요 3:16', 'For God so loved'))
        print('run %d: Xiphos at John 3:16 moved 사로벨 to 요 3:16 (%.1f s)'
              % (run, time.time() - started))
        started = time.time()
        type_into_sarovel('시 23:1')
        wait_for('Xiphos at Psalms 23:1 (run %d)' % run,
                 lambda: xiphos_verse_entry(xiphos) == 'Psalms 23:1' and
                 xiphos_status(xiphos).endswith(' Ps.23.1'))
        print('run %d: 사로벨 at 시 23:1 moved Xiphos to Psalms 23:1, its status bar "%s" (%.1f s)'
              % (run, xiphos_status(xiphos), time.time() - started))
    return 0


try:
    sys.exit(main())
finally:
    for program in programs:
        program.terminate()
        program.wait(10)
