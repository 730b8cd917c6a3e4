#!/usr/bin/env python3
"""A relay between the program and a real print server that loses the
server's answer to the first Create-Job: it passes the request on, and
closes the program's connection in place of the answer, as a print server
that has just started again sometimes does. Everything else passes both
ways unchanged.

    answerlost.py LISTEN SERVER LOG

LISTEN and SERVER are the paths of Unix sockets; LOG tells what was lost."""

import os
import socket
import sys
import threading

listen_path, server_path, log_path = sys.argv[1], sys.argv[2], sys.argv[3]
CREATE_JOB = b"\x00\x05"
lost = threading.Event()
log = open(log_path, "a", buffering=1)


def relay(client):
    server = socket.socket(socket.AF_UNIX)
    try:
        server.connect(server_path)
    except OSError:
        client.close()
        return
    losing = threading.Event()

    def requests():
        request = b""
        try:
            while data := client.recv(65536):
                start = data.rfind(b"POST /")
                request = data[start:] if start >= 0 else request + data
                # The IPP request follows the HTTP header: version, then operation.
                body = request.partition(b"\r\n\r\n")[2]
                if not lost.is_set() and len(body) >= 4 and body[2:4] == CREATE_JOB:
                    lost.set()
                    losing.set()
                    log.write("Create-Job passed on; its answer will be lost\n")
                server.sendall(data)
            server.shutdown(socket.SHUT_WR)
        except OSError:
            pass

    threading.Thread(target=requests, daemon=True).start()
    try:
        while data := server.recv(65536):
            if losing.is_set() and b"HTTP/1.1 200" in data:
                log.write("answer lost: the connection closed in its place\n")
                break
            client.sendall(data)
    except OSError:
        pass
    # A shutdown, not only a close: the other thread still reads from both.
    for end in (client, server):
        try:
            end.shutdown(socket.SHUT_RDWR)
        except OSError:
            pass
        end.close()


if os.path.exists(listen_path):
    os.unlink(listen_path)
listener = socket.socket(socket.AF_UNIX)
listener.bind(listen_path)
listener.listen(16)
while True:
    connection, _ = listener.accept()
    threading.Thread(target=relay, args=(connection,), daemon=True).start()
