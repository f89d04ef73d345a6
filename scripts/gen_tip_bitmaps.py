#!/usr/bin/env python3
import sys
open(sys.argv[1],"w").close()
