// Desktop tests come next.
