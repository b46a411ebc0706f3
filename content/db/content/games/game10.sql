INSERT INTO GameState (GameID, Lv) VALUES (10, 1);
INSERT INTO GameComment_Kr (GameID, Success, Hint1, Hint2) VALUES
  (10, '해님 한 닢, 잘 썼습니다!', '기계에 그려진 동전과 꼭 닮은 것이 창밖에 있어요.',
   '창밖의 해를 끌어다 뽑기 기계에 넣으세요.');
INSERT INTO GameWrong_Kr (GameID, FailID, Fail) VALUES
  (10, 'AngryUncle', '꿀잠을 깨우다니! 아저씨가 화났어요.'),
  (10, 'TouchBankGroup', '짤랑! 남의 저금통에 손대면 안 돼요.');
INSERT INTO GameChallenge (GameID, BonusIQ, BestTry) VALUES (10, 2, 0);
INSERT INTO TalkQuiz_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (10, 'Imp', 'Smug', 1, '고양이를 뽑기 기계에 넣었지.' || char(10) || '동전은 있니?'),
  (10, 'Oona', 'Think', 0, '한 닢도 없는데…' || char(10) || '동그랗고 반짝이는 게 어디 없을까?');
INSERT INTO TalkClear_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (10, 'Imp', 'Surprised', 1, '해를 넣었어?! 벌써 밤이 됐잖아!'),
  (10, 'Oona', 'Happy', 0, '쉿, 아저씨는 더 푹 주무시겠다.');
